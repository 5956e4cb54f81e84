// The model's tables are indexed by an enumeration: each lists its rows in that enumeration's order.
#pragma once

#include <cstddef>

namespace model {

// Whether row i of the table holds the enumerator i in its key member; checked when the table is compiled.
template <typename Row, std::size_t N, typename Key>
constexpr bool rowsInOrder(const Row (&rows)[N], Key Row::*key)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].*key != Key(i))
            return false;
    }
    return true;
}

} // namespace model
