#pragma once
// The in-memory SQL database of the app-data exchange: one SQLite connection on ":memory:",
// statements prepared from fixed texts of the program with every value bound, and the text
// form of a stored value as the JSON files carry it.
//
// Every failing call throws DbError with the engine's message; nothing is half-reported.

#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace hrx::appdata {

class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value bound to a statement: a whole number, a decimal number or a text.
using DbValue = std::variant<int64_t, double, QString>;

class Statement {
public:
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    ~Statement();

    // Binds parameter `index` (from 1).
    void bind(int index, const DbValue& value);
    // The same without a copy of a text: `value` must stay as it is until the next reset.
    void bindHeld(int index, const DbValue& value);
    // Runs one step: true while a row is at hand.
    bool step();
    // Ready to run again with new values.
    void reset();

    int columnCount() const;
    // The column's name as its table declares it.
    QString columnName(int column) const;
    // The text form of the current row's value: whole numbers as decimal digits, other
    // numbers in the general form with "." and at most 15 significant digits, texts as
    // stored. A NULL has no text form: throws DbError.
    QString columnText(int column) const;
    // The current row's value when it is a stored text, as columnText gives it but without a
    // copy: valid until the next step. Nothing for any other value.
    std::optional<QStringView> storedText(int column) const;

private:
    friend class MemDb;
    Statement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
    void check(int rc) const;
    void bindWith(int index, const DbValue& value, void (*lifetime)(void*));

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

class MemDb {
public:
    // A new, empty database that lives in memory only.
    MemDb();
    MemDb(const MemDb&) = delete;
    MemDb& operator=(const MemDb&) = delete;
    ~MemDb();

    void execute(const QString& sql);
    Statement prepare(const QString& sql);
    void begin() { execute(QStringLiteral("BEGIN")); }
    void commit() { execute(QStringLiteral("COMMIT")); }

private:
    sqlite3* db_ = nullptr;
};

// The general number form of the app-data values: at most 15 significant digits, "." as
// the decimal point, no trailing zeros and no point for a whole value (146, 438.5125).
QString DoubleText(double value);
// A single-precision value to at most 7 significant digits, as the double that prints so
// (438.1f gives 438.1, not the digits of its widening).
double SingleValue(float value);

} // namespace hrx::appdata
