// An SQLite file, spoken to only through bound parameters. Errors are thrown as `Failure`s.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace spire {

class Database {
public:
    using Value = std::variant<int64_t, std::string>;

    // Each cell is a whole number or a text; NULL reads as the empty text.
    struct Row {
        std::vector<Value> cells;

        int64_t Integer(size_t column) const { return std::get<int64_t>(cells[column]); }
        const std::string& Text(size_t column) const { return std::get<std::string>(cells[column]); }
    };

    // ":memory:" names a database without a file.
    explicit Database(const std::string& path);

    // One statement, with `parameters` in the place of ?1, ?2 and so on.
    std::vector<Row> Run(const char* sql, const std::vector<Value>& parameters = {});

    // Keeps all that `work` changes, or none of it when it throws.
    void Atomically(const std::function<void()>& work);

private:
    void Check(int code) const;

    std::string m_Path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
};

} // namespace spire
