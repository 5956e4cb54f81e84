// The window's radio groups read and set as the items they list.
#pragma once

#include "model/items.h"
#include "toolkit/controls.h"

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
