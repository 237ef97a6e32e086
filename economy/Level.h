// The level curve: how much experience in total finishes each level.
#pragma once

namespace economy {

// 0 for level 0, then 50 (n + 1) (n + 2): 300, 600, 1000, 1500 ... for levels 1, 2, 3, 4 ...
// Levels below 0 count as 0; the answer stops at the largest int instead of overflowing.
int NeededExp(int level);

}  // namespace economy
