// The items of the window's four radio groups, in the order each group lists them.
#pragma once

enum class BrakeItem { Hard, Soft, Off };
enum class GearItem { Park, Drive }; // "P/N", "D/R"
enum class DoorsItem { Closed, Open };
// BootLoadLevel counts the loads in the same order.
enum class BootLoadItem { Empty, Light, High };
