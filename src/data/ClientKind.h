#pragma once
// The three kinds of client the program keeps a file for: the individual taxpayer, the
// trust and the company. Every layer names a kind by this one enum: the store's file state,
// leaves and log-off, the windows' client sessions and working lists, the itemised lists.

namespace data {

enum class Kind { Person, Trust, Company };

} // namespace data
