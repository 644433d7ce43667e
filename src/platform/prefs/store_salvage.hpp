#pragma once
#include <filesystem>

#include "platform/prefs/preference_store.hpp"

struct sqlite3;

namespace mg {

// Copies every row that still reads from a store moved aside as damaged or of another shape
// into the fresh store open on into, in one transaction. Where a damaged page stops the
// scan, the rows beyond it are read by seeking past it; a table whose type column is
// missing takes each value's type from what SQLite holds. A file too damaged to read at all
// gives no rows.
StoreSalvage salvageRows(const std::filesystem::path& damaged, sqlite3* into);

}  // namespace mg
