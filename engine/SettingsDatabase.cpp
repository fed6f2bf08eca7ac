/*
 * Keeps settings as typed rows in one SQLite file and turns every SQLite failure into an outcome
 * the caller can act on. Opening makes one attempt; if the file proves unreadable, it is renamed
 * aside and one more attempt starts a new file. Both attempts and the writes share a single
 * connection, which is closed on failure, so an open connection means the last operation on it
 * succeeded. Error text is always taken before that close, because SQLite keeps it on the
 * connection.
 */
#include "engine/SettingsDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/Log.h"

namespace eng {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// The result code goes to `code`; on failure the returned Statement is null, so callers test the
// code before stepping.
Statement prepare(sqlite3* db, const char* sql, int& code) {
    sqlite3_stmt* statement = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return Statement(statement, &sqlite3_finalize);
}

// symlink_status does not follow links, so a dangling link still counts as an existing name.
bool exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// The text is fetched before its length, since fetching may convert the value to UTF-8 and change
// the byte count. NULL gives an empty string, and the explicit length keeps embedded zero bytes.
std::string columnText(sqlite3_stmt* statement, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

} // namespace

SettingsDatabase::SettingsDatabase(std::string path) : path_(std::move(path)) {}

SettingsDatabase::~SettingsDatabase() {
    close();
}

// close_v2 accepts a connection with statements still alive and frees it once the last is
// finalized; attempt() relies on this when it fails while `check` exists. Nulling db_ makes a
// second call harmless.
void SettingsDatabase::close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

SettingsDatabase::Opened SettingsDatabase::open(std::map<std::string, SettingsValue>& rows) {
    std::string why;
    Outcome outcome = attempt(rows, why);
    // Remembered here because the second attempt overwrites `outcome`, and the caller must learn
    // that the old rows are gone.
    bool fresh = outcome == Outcome::Unreadable;
    if (fresh) {
        std::string moveError;
        std::string aside = moveAside(moveError);
        if (aside.empty()) {
            logWarning(
                "SettingsStore: %s cannot be read (%s) and cannot be moved aside (%s); settings stay in "
                "memory",
                path_.c_str(), why.c_str(), moveError.c_str());
            return Opened::None;
        }
        logWarning("SettingsStore: %s cannot be read (%s); moved it to %s and started a fresh store",
                   path_.c_str(), why.c_str(), aside.c_str());
        // A second Unreadable is not moved aside again; it ends as None below.
        outcome = attempt(rows, why);
    }
    if (outcome != Outcome::Opened) {
        logWarning("SettingsStore: cannot open %s (%s); settings stay in memory", path_.c_str(), why.c_str());
        return Opened::None;
    }
    return fresh ? Opened::Fresh : Opened::Existing;
}

SettingsDatabase::Outcome SettingsDatabase::attempt(std::map<std::string, SettingsValue>& rows,
                                                    std::string& why) {
    rows.clear();
    // Even a failed open can leave a handle in db_, which failure() closes. SQLite reads the file
    // lazily, so a file that is no database usually shows up only at a later statement.
    int code = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) return failure(code, why);
    // Waits up to 2000 ms for another connection's lock before reporting busy.
    sqlite3_busy_timeout(db_, 2000);
    code = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return failure(code, why);

    Statement check = prepare(db_, "PRAGMA integrity_check", code);
    if (code == SQLITE_OK) code = sqlite3_step(check.get());
    // The check reports its verdict as rows, so anything but a row here is an error.
    if (code != SQLITE_ROW) return failure(code, why);
    if (std::string verdict = columnText(check.get(), 0); verdict != "ok") {
        // The verdict spans lines; one log line keeps its start.
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');
        why = "integrity check: " + verdict.substr(0, 160);
        close();
        return Outcome::Unreadable;
    }
    // Only the first row was stepped, so the statement is still active; finalizing it ends its
    // read before the table is created.
    check.reset();

    code = sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value)",
                        nullptr, nullptr, nullptr);
    // readRows may fail halfway, hence the clearing of rows already gathered.
    if (code != SQLITE_OK || !readRows(rows, code)) {
        rows.clear();
        return failure(code, why);
    }
    return Outcome::Opened;
}

bool SettingsDatabase::readRows(std::map<std::string, SettingsValue>& rows, int& code) {
    Statement select = prepare(db_, "SELECT key, value FROM settings", code);
    if (code != SQLITE_OK) return false;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = columnText(select.get(), 0);
        switch (sqlite3_column_type(select.get(), 1)) {
        case SQLITE_INTEGER:
            rows.insert_or_assign(std::move(key), sqlite3_column_int64(select.get(), 1));
            break;
        case SQLITE_FLOAT:
            rows.insert_or_assign(std::move(key), sqlite3_column_double(select.get(), 1));
            break;
        // A NULL value is skipped, so its key reads as if it had never been set.
        case SQLITE_NULL:
            break;
        default:
            rows.insert_or_assign(std::move(key), columnText(select.get(), 1));
        }
    }
    // The loop also ends on errors; only DONE means every row was read.
    return code == SQLITE_DONE;
}

SettingsDatabase::Outcome SettingsDatabase::failure(int code, std::string& why) {
    why = describe(code);
    close();
    // The low byte is the primary code: the extended read error 266 (10 + 256) becomes 10,
    // SQLITE_IOERR.
    switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_ERROR: // our fixed statements fail only on a schema that is not ours
        return Outcome::Unreadable;
    case SQLITE_CANTOPEN:
        // A file that is there but will not open (a folder, no read permission) is unreadable;
        // when it is missing the directory is at fault and there is nothing to move.
        if (exists(path_)) return Outcome::Unreadable;
        why += "; it cannot be created there";
        return Outcome::Unavailable;
    default: // busy, locked, read-only, I/O: the file may be fine, so it is left alone
        return Outcome::Unavailable;
    }
}

std::string SettingsDatabase::moveAside(std::string& why) {
    std::string aside;
    // Takes the first free number: with .broken-1 present the file becomes .broken-2. The test
    // matters because rename can replace an existing file.
    for (int n = 1; aside.empty(); ++n)
        if (std::string candidate = path_ + ".broken-" + std::to_string(n); !exists(candidate))
            aside = candidate;
    std::error_code error;
    std::filesystem::rename(path_, aside, error);
    if (error) {
        why = error.message();
        return {};
    }
    return aside;
}

// Each of `keys` must be present in `values`, as at() throws otherwise.
bool SettingsDatabase::write(const std::map<std::string, SettingsValue>& values,
                             const std::set<std::string>& keys, std::string& why) {
    if (!db_) {
        why = "the store file is not open";
        return false;
    }
    // IMMEDIATE takes the write lock at once, so a locked file fails here and not midway through
    // the rows.
    int code = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) {
        Statement insert = prepare(db_, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)", code);
        for (auto key = keys.begin(); code == SQLITE_OK && key != keys.end(); ++key) {
            // SQLITE_STATIC makes no copy; the key and the text stay unchanged in the caller's
            // containers until the step is done.
            sqlite3_bind_text(insert.get(), 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
            const SettingsValue& value = values.at(*key);
            if (auto* integer = std::get_if<long long>(&value))
                sqlite3_bind_int64(insert.get(), 2, *integer);
            else if (auto* real = std::get_if<double>(&value))
                sqlite3_bind_double(insert.get(), 2, *real);
            else {
                const auto& text = std::get<std::string>(value);
                sqlite3_bind_text(insert.get(), 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
            code = sqlite3_step(insert.get());
            // Reset readies the statement for the next bindings and turns DONE into OK, which the
            // loop condition and the COMMIT test expect.
            if (code == SQLITE_DONE) code = sqlite3_reset(insert.get());
        }
    }
    if (code == SQLITE_OK) code = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return true;
    why = describe(code);
    // Autocommit is off only inside a transaction. A failed BEGIN never started one, and some
    // errors make SQLite roll back by itself.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // A connection opened while the file was read-only stays so; the next flush opens anew.
    close();
    return false;
}

std::string SettingsDatabase::describe(int code) const {
    std::string text = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    int primary = code & 0xff;
    // The system error number is added only for codes that stem from the operating system; for
    // others it could be left over from an earlier call.
    bool systemFault = primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_READONLY ||
                       primary == SQLITE_FULL;
    if (int error = db_ ? sqlite3_system_errno(db_) : 0; systemFault && error != 0)
        text += std::string(": ") + std::strerror(error);
    return text;
}

} // namespace eng
