// The items of the window's four radio groups, in the order each group lists them.
#pragma once

enum BrakeItem { Hard, Soft, Off };
enum GearItem { Park, Drive }; // "P/N", "D/R"
enum DoorsItem { Closed, Open };
// BootLoadLevel counts the loads in the same order.
enum BootLoadItem { Empty, Light, High };
