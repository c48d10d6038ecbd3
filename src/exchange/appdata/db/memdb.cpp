/*
 * Wraps an SQLite connection and its prepared statements, so that destructors release the handles
 * and error codes become DbError. A statement is prepared, bound, stepped until no row is left,
 * read after each step that gave a row, and reset before it is bound again. Bound and read texts
 * are UTF-16, with lengths counted in bytes, two to a code unit.
 */
#include "memdb.h"

#include "core/services/convert.h"

#include <sqlite3.h>

namespace hrx::appdata {

namespace {

[[noreturn]] void fail(sqlite3* db, const char* what) {
    throw DbError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

} // namespace

QString DoubleText(double value) {
    return ShortDouble(value);
}

double SingleValue(float value) {
    return ShortSingle(value).toDouble();
}

// The source gives up its handle, so only one object finalizes it; finalizing a null handle does
// nothing.
Statement::Statement(Statement&& other) noexcept : db_(other.db_), stmt_(other.stmt_) {
    other.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        db_ = other.db_;
        stmt_ = other.stmt_;
        other.stmt_ = nullptr;
    }
    return *this;
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

void Statement::check(int rc) const {
    if (rc != SQLITE_OK) fail(db_, "statement");
}

void Statement::bindWith(int index, const DbValue& value, void (*lifetime)(void*)) {
    if (const auto* i = std::get_if<int64_t>(&value)) {
        check(sqlite3_bind_int64(stmt_, index, *i));
    } else if (const auto* d = std::get_if<double>(&value)) {
        check(sqlite3_bind_double(stmt_, index, *d));
    } else {
        const QString& s = std::get<QString>(value);
        // The length is in bytes: the text "146" is passed as 6. The lifetime argument decides
        // whether SQLite copies the text or keeps the pointer.
        check(sqlite3_bind_text16(stmt_, index, s.utf16(), int(s.size() * 2), lifetime));
    }
}

void Statement::bind(int index, const DbValue& value) {
    bindWith(index, value, SQLITE_TRANSIENT);
}

void Statement::bindHeld(int index, const DbValue& value) {
    bindWith(index, value, SQLITE_STATIC);
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(db_, "step");
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset keeps the bound values, so they are cleared separately: a parameter not bound
    // again is then NULL, and no pointer to a held text remains.
    sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

QString Statement::columnName(int column) const {
    return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

QString Statement::columnText(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(stmt_, column));
    case SQLITE_FLOAT:
        return DoubleText(sqlite3_column_double(stmt_, column));
    case SQLITE_NULL:
        throw DbError("a value without a text form (NULL)");
    default: {
        // The text is fetched before its size, since fetching may convert the value and change the
        // length.
        const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(stmt_, column));
        const int bytes = sqlite3_column_bytes16(stmt_, column);
        return QString::fromUtf16(text, bytes / 2);
    }
    }
}

std::optional<QStringView> Statement::storedText(int column) const {
    if (sqlite3_column_type(stmt_, column) != SQLITE_TEXT) return std::nullopt;
    const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(stmt_, column));
    const int bytes = sqlite3_column_bytes16(stmt_, column);
    return QStringView(text, bytes / 2);
}

MemDb::MemDb() {
    if (sqlite3_open_v2(":memory:", &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw DbError("open: " + message);
    }
    // Texts are kept as the program holds them, so that neither a bound value nor a value
    // read back is converted on the way. Set before the first table.
    try {
        execute(QStringLiteral("PRAGMA encoding = 'UTF-16le'"));
    } catch (...) {
        // The destructor does not run when the constructor throws, so the connection has to be
        // closed here.
        sqlite3_close(db_);
        throw;
    }
}

MemDb::~MemDb() {
    // SQLite refuses to close a connection that still has statements, so each Statement must be
    // destroyed before its MemDb.
    sqlite3_close(db_);
}

void MemDb::execute(const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        // Copied, because the engine's text is freed before the throw.
        const std::string message = error ? error : "failed";
        sqlite3_free(error);
        throw DbError(message);
    }
}

Statement MemDb::prepare(const QString& sql) {
    sqlite3_stmt* stmt = nullptr;
    // When preparing fails SQLite leaves the handle null, so there is nothing to finalize before
    // the throw.
    if (sqlite3_prepare16_v2(db_, sql.utf16(), int(sql.size() * 2), &stmt, nullptr) != SQLITE_OK)
        fail(db_, "prepare");
    return Statement(db_, stmt);
}

} // namespace hrx::appdata
