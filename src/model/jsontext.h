// The hand-written files of the set-up family (set-ups, lessons): JSON read with every value's line and
// column, errors that name the line, the column and the key, and the careful reading of a file a person was
// handed.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace model {

// One thing wrong with a file's text: where (1-based line and column, 0 when the text as a whole is meant),
// under which key (a dotted path such as "pistons.right", empty for the text as a whole), and what.
struct FileError {
    int line = 0;
    int column = 0;
    QString key;
    QString message;
    // "line 3, column 12, key "pistons.right": ..." in English; the program shows it translated part by part.
    QString print() const;
};

// A larger file of the family is refused before it is read.
inline constexpr qint64 FileMaxBytes = 1024 * 1024;

struct JMember;

// A JSON value with the line and column where it begins.
struct JValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    int line = 1, column = 1;
    bool boolean = false;
    double number = 0;
    QString text; // a string's text; a number's as written
    // A string written without escapes: its characters stand one for one after the opening quote, so that a
    // place in the text is a column of the file.
    bool literal = true;
    std::vector<JValue> items;
    std::vector<JMember> members;
};

struct JMember {
    QString key;
    int line = 1, column = 1; // of the key
    JValue value;
};

// The document's one value, read from UTF-8 text; nothing when the text is no UTF-8 or no JSON, with the
// error set. `trailing` says that nothing may follow the document's closing brace.
std::optional<JValue> parseJson(const QByteArray &text, const QString &trailing, FileError *error);
// A file's bytes, at most FileMaxBytes of them: a larger file, or a device that gives more, is refused
// unread.
std::optional<QByteArray> readLimitedFile(const QString &path, FileError *error);

// Whether every character of the text is printable or one of the allowed controls.
bool isPrintable(const QString &text, QStringView allowed);
// A text of the file as an error message quotes it: at most 40 characters, and every character that is not
// printable (a terminal's escape, a line break) written as \uXXXX, so that a message shows what the file
// holds and does nothing else.
QString quotedPart(const QString &text);
// "\"a\", \"b\"": the words a value may take, as a message lists them.
QString joinedWords(std::span<const char *const> words);

// What a file of the family says in its first two keys, and what its errors say of a wrong one.
struct FileFamily {
    const char *formatName;
    int version;
    QString formatMissing; // "format" is missing
    QString formatWrong; // another format; %1 is the right name
    QString newer; // %1 the file's version, %2 the program's
};

// Reads the keys of an object, keeping every error with its place and key.
class KeyReader {
public:
    const std::vector<FileError> &errors() const { return errors_; }

protected:
    void error(const JValue &at, const QString &key, const QString &message);
    void errorAtKey(const JMember &member, const QString &key, const QString &message);
    // "format" and "version" come before anything else is looked at: a newer version's keys are its own.
    bool readHeader(const JValue &root, const FileFamily &family);
    std::optional<std::int32_t> integer(const JValue &value, const QString &key);
    std::optional<double> number(const JValue &value, const QString &key);
    std::optional<bool> boolean(const JValue &value, const QString &key);
    std::optional<QString> string(const JValue &value, const QString &key);
    // The index of the value among the words, written as they are.
    std::optional<int> word(const JValue &value, const QString &key, std::span<const char *const> words);
    // The members of a nested object, each handed to its reader by key; another key is an error.
    using MemberReader = std::function<void(const JValue &, const QString &)>;
    void readObject(const JMember &member, const std::vector<std::pair<const char *, MemberReader>> &keys);
    // The member of an object with that key, or null.
    static const JMember *memberOf(const JValue &object, QStringView key);
    // Every key quoted as the file's text: a key is the file's text too.
    std::vector<FileError> quotedErrors() const;

    std::vector<FileError> errors_;
};

} // namespace model
