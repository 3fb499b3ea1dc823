/*
 * Reads the text in one pass, building a field, a record and the table in turn, with quoted
 * sections consumed by an inner loop. Commas and line ends close fields through two lambdas that
 * share the local buffers. The first quoted section left open stops the pass, and its record is
 * dropped.
 */
#include "engine/text/Csv.h"

namespace Engine {

namespace {
// A carriage return counts only with a line feed after it; alone it is field data.
bool AtLineEnd(std::string_view text, std::size_t i) {
    return text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
}

std::size_t LineEndLength(std::string_view text, std::size_t i) {
    return text[i] == '\r' ? 2 : 1;
}
} // namespace

Csv::Table Csv::Parse(std::string_view text) {
    Table table;
    std::vector<std::string> record;
    std::string field;
    std::size_t line = 1;
    std::size_t i = 0;
    bool recordOpen = false;

    auto endField = [&] {
        record.push_back(std::move(field));
        field.clear();
    };
    auto endRecord = [&] {
        endField();
        table.rows.push_back(std::move(record));
        record.clear();
        recordOpen = false;
    };

    while (i < text.size()) {
        recordOpen = true;
        // A quote opens a quoted section only while the field is empty: a"b stays as written, and
        // text after a closing quote is appended.
        if (field.empty() && text[i] == '"') {
            const std::size_t startLine = line;
            ++i;
            bool closed = false;
            while (i < text.size()) {
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                if (text[i] == '\n') ++line;
                field += text[i++];
            }
            if (!closed) {
                table.error = "unterminated quoted field starting on line " + std::to_string(startLine);
                return table;
            }
            continue;
        }
        if (text[i] == ',') {
            endField();
            ++i;
        } else if (AtLineEnd(text, i)) {
            i += LineEndLength(text, i);
            ++line;
            endRecord();
        } else {
            field += text[i++];
        }
    }
    // Adds a last record without a line end; after a final line break recordOpen is false, so no
    // extra row appears.
    if (recordOpen) endRecord();
    return table;
}

} // namespace Engine
