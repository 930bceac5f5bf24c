# Writes the source file that defines CookerChecksum(), and leaves it untouched while the checksum stays the same.
# cmake "-DFILES=<the code that cooks>" -DOUT=<file> -P ChecksumCookers.cmake

foreach(file IN LISTS FILES)
    file(MD5 ${file} checksum)
    string(MD5 total "${total}${checksum}")
endforeach()
file(CONFIGURE OUTPUT ${OUT} CONTENT [[
#include "bake/Bake.h"

std::string_view spire::CookerChecksum() {
    return "@total@";
}
]])
