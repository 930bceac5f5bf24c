// A hash map that is walked in the order of insertion.
#pragma once

#include <tsl/ordered_map.h>

#include <vector>

namespace spire {

// Iterators give constant pairs: change a value through `it.value()`, `at` or `[]`. Inserting and erasing move the
// entries, so values that others point to are kept as `shared_ptr`s.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                                    std::allocator<std::pair<Key, Value>>, std::vector<std::pair<Key, Value>>>;

} // namespace spire
