// The seven-day sign-in: which set of rewards runs now.
#pragma once

#include <cstdint>

namespace spire {

class SignManager {
public:
    // The first set, in file order, whose period holds the present, both ends included; 0 when none does. A period
    // whose times cannot be read holds nothing.
    static int GetInitSignCfgId();
};

} // namespace spire
