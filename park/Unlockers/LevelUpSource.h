#pragma once
// How an unlock pad is paid.

enum class LevelUpSource {
    Ad = 0,       // a rewarded ad
    Cash = 1,     // park cash
    Dynamic = 2,  // cash, or an ad while the wallet cannot cover what is left to pay
};
