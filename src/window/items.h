// The items of the window's four radio groups, in the order each group lists them.
#pragma once

#include "toolkit/controls.h"

enum class BrakeItem { Hard, Soft, Off };
enum class GearItem { Park, Drive }; // "P/N", "D/R"
enum class DoorsItem { Closed, Open };
// BootLoadLevel counts the loads in the same order.
enum class BootLoadItem { Empty, Light, High };

// The item a group shows, or a value outside the enumeration while it shows none.
template <typename Item> Item SelectedItem(const tk::TRadioGroup *group)
{
    return Item(group->ItemIndex());
}

// Checks an item as a click would, running the group's handler.
template <typename Item> void SelectItem(tk::TRadioGroup *group, Item item)
{
    group->setItemIndex(int(item));
}
