// The set-up family's JSON: a reader that keeps every value's line and column, the careful reading of a
// file, and the reading of keys with errors that name them.
#include "model/jsontext.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

namespace model {

namespace {

    // Objects and arrays nest no deeper than this: a set-up needs two levels, a lesson four.
    constexpr int MaxDepth = 32;

    // A recursive descent over the text in one pass: readValue looks at one character and hands
    // over to the reader for that kind of value, which calls readValue again for what it holds.
    // They share pos_, line_, lineStart_ and path_, and a false from one of them is passed
    // straight up, so reading stops at the first error. Nothing resets the position, so a reader
    // serves for one read() only.
    class JsonReader {
    public:
        JsonReader(QStringView text, const QString &trailing)
            : text_(text)
            , trailing_(trailing)
        {
        }

        // The document's one value; nothing when the text is no JSON, with the error set.
        std::optional<JValue> read()
        {
            skipBlanks();
            JValue value;
            if (!readValue(value, 0))
                return std::nullopt;
            // Blanks may follow the value, such as a closing line break; anything else left over
            // gets the caller's own message, placed at its first character.
            skipBlanks();
            if (pos_ < text_.size()) {
                fail(trailing_);
                return std::nullopt;
            }
            return value;
        }

        // Means something only after read() has returned nothing.
        FileError error;

    private:
        // Places the error at the current position, so call it before pos_ moves on. It returns
        // false so that a reader can fail and leave in one statement. The key is the path of the
        // members being read: an error in the value of "b" in {"a": {"b": ?}} names "a.b".
        bool fail(const QString &message)
        {
            error = { line_, column(), path_.join(QLatin1Char('.')), message };
            return false;
        }

        // Counted from 1 in QChars: with lineStart_ at 20 and pos_ at 24 the column is 5.
        int column() const { return int(pos_ - lineStart_) + 1; }

        // The one place where line_ and lineStart_ move. That is enough because readString refuses
        // a raw line break and no other token can hold one; a new token that could span lines
        // would have to count them too.
        void skipBlanks()
        {
            while (pos_ < text_.size()) {
                const QChar c = text_[pos_];
                if (c == QLatin1Char('\n')) {
                    ++line_;
                    // The line break itself still belongs to the line it ends.
                    lineStart_ = pos_ + 1;
                } else if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\r')) {
                    return;
                }
                ++pos_;
            }
        }

        // Expects pos_ on the value's first character, so callers skip blanks first; otherwise the
        // recorded position would be that of the blank. The depth is that of the enclosing object
        // or list, 0 for the root.
        bool readValue(JValue &value, int depth)
        {
            value.line = line_;
            value.column = column();
            if (pos_ >= text_.size())
                return fail(
                    QCoreApplication::translate("SetupFile", "the text ends where a value was expected"));
            const QChar c = text_[pos_];
            if (c == QLatin1Char('{'))
                return readObject(value, depth + 1);
            if (c == QLatin1Char('['))
                return readArray(value, depth + 1);
            if (c == QLatin1Char('"')) {
                value.kind = JValue::Kind::String;
                return readString(value.text, &value.literal);
            }
            // isDigit also accepts digits of other scripts; readNumber takes none of those and
            // reports that a number is expected.
            if (c == QLatin1Char('-') || c.isDigit())
                return readNumber(value);
            for (const auto &[word, kind, boolean] : { std::tuple { "true", JValue::Kind::Bool, true },
                     std::tuple { "false", JValue::Kind::Bool, false },
                     std::tuple { "null", JValue::Kind::Null, false } }) {
                // Matches the start of the rest and not a whole word: "truest" reads as true, and
                // the caller then fails at the "e" that follows.
                if (text_.sliced(pos_).startsWith(QLatin1String(word))) {
                    value.kind = kind;
                    value.boolean = boolean;
                    pos_ += qsizetype(qstrlen(word));
                    return true;
                }
            }
            return fail(QCoreApplication::translate("SetupFile",
                "a value is expected here: a text in quotes, a number, true, false, an object or a list"));
        }

        bool readObject(JValue &value, int depth)
        {
            // Bounds the recursion, so that a text of endless opening brackets cannot exhaust the
            // stack. The root object has depth 1, so 32 levels are read and the 33rd is refused.
            if (depth > MaxDepth)
                return fail(QCoreApplication::translate("SetupFile", "objects and lists nest too deeply"));
            value.kind = JValue::Kind::Object;
            ++pos_; // {
            skipBlanks();
            // The empty object is settled before the loop, because inside the loop a key must come
            // next. That is also why {"a": 1,} is refused: after the comma the loop wants a key
            // and finds the brace.
            if (pos_ < text_.size() && text_[pos_] == QLatin1Char('}')) {
                ++pos_;
                return true;
            }
            for (;;) {
                skipBlanks();
                if (pos_ >= text_.size() || text_[pos_] != QLatin1Char('"'))
                    return fail(pos_ >= text_.size()
                            ? QCoreApplication::translate("SetupFile", "the text ends inside an object")
                            : QCoreApplication::translate(
                                "SetupFile", "a key in double quotes is expected here"));
                JMember member;
                // Taken before the key is read, so that a later complaint about the key points at
                // its opening quote.
                member.line = line_;
                member.column = column();
                if (!readString(member.key))
                    return false;
                // Refusing a second key here means that a lookup by name, as in memberOf, has at
                // most one answer.
                for (const JMember &other : value.members) {
                    if (other.key == member.key) {
                        // Set by hand and not through fail(), since pos_ already stands behind the
                        // key and path_ does not hold it yet.
                        error = { member.line, member.column, joinedWith(member.key),
                            QCoreApplication::translate("SetupFile", "the key appears twice in its object") };
                        return false;
                    }
                }
                skipBlanks();
                if (pos_ >= text_.size() || text_[pos_] != QLatin1Char(':'))
                    return fail(
                        QCoreApplication::translate("SetupFile", "a colon is expected after the key"));
                ++pos_;
                skipBlanks();
                // On the path while its value is read, so that errors inside name it. A failure
                // leaves it there, which does no harm: the error has already been composed and the
                // reading is over.
                path_.push_back(member.key);
                const bool read = readValue(member.value, depth);
                if (!read)
                    return false;
                path_.pop_back();
                // The member is moved from here on; its key is needed no more, as path_ held its
                // own copy.
                value.members.push_back(std::move(member));
                skipBlanks();
                if (pos_ >= text_.size())
                    return fail(QCoreApplication::translate("SetupFile", "the text ends inside an object"));
                if (text_[pos_] == QLatin1Char('}')) {
                    ++pos_;
                    return true;
                }
                if (text_[pos_] != QLatin1Char(','))
                    return fail(QCoreApplication::translate(
                        "SetupFile", "a comma or a closing brace is expected here"));
                ++pos_;
            }
        }

        // Works as readObject does, but adds nothing to path_: an error in a list item carries the
        // key that holds the list, and its line and column tell which item is meant.
        bool readArray(JValue &value, int depth)
        {
            if (depth > MaxDepth)
                return fail(QCoreApplication::translate("SetupFile", "objects and lists nest too deeply"));
            value.kind = JValue::Kind::Array;
            ++pos_; // [
            skipBlanks();
            if (pos_ < text_.size() && text_[pos_] == QLatin1Char(']')) {
                ++pos_;
                return true;
            }
            for (;;) {
                skipBlanks();
                JValue item;
                // A comma before the closing bracket fails here, as no value begins with a bracket
                // that closes.
                if (!readValue(item, depth))
                    return false;
                value.items.push_back(std::move(item));
                skipBlanks();
                if (pos_ >= text_.size())
                    return fail(QCoreApplication::translate("SetupFile", "the text ends inside a list"));
                if (text_[pos_] == QLatin1Char(']')) {
                    ++pos_;
                    return true;
                }
                if (text_[pos_] != QLatin1Char(','))
                    return fail(QCoreApplication::translate(
                        "SetupFile", "a comma or a closing bracket is expected here"));
                ++pos_;
            }
        }

        // Expects pos_ on the opening quote and leaves it behind the closing one. The characters
        // are appended to out, so out must come in empty. When literal is given, it turns false at
        // the first escape and is otherwise left as it was.
        bool readString(QString &out, bool *literal = nullptr)
        {
            // Kept for a text that never closes: its error belongs at the opening quote, not at
            // the end of the file where the lack shows.
            const int startLine = line_, startColumn = column();
            ++pos_; // "
            while (pos_ < text_.size()) {
                const QChar c = text_[pos_];
                if (c == QLatin1Char('"')) {
                    ++pos_;
                    return true;
                }
                if (c.unicode() < 0x20)
                    return fail(QCoreApplication::translate(
                        "SetupFile", "a text may not hold a line break or control character; write \\n"));
                if (c != QLatin1Char('\\')) {
                    out += c;
                    ++pos_;
                    continue;
                }
                // A backslash as the very last character has nothing to escape, so it counts as an
                // unclosed text.
                if (pos_ + 1 >= text_.size())
                    break;
                if (literal)
                    *literal = false;
                const QChar escaped = text_[pos_ + 1];
                static constexpr std::pair<char, char> Simple[] = { { '"', '"' }, { '\\', '\\' },
                    { '/', '/' }, { 'b', '\b' }, { 'f', '\f' }, { 'n', '\n' }, { 'r', '\r' }, { 't', '\t' } };
                const auto simple = std::find_if(std::begin(Simple), std::end(Simple),
                    [escaped](const auto &pair) { return escaped == QLatin1Char(pair.first); });
                if (simple != std::end(Simple)) {
                    out += QLatin1Char(simple->second);
                    pos_ += 2;
                    continue;
                }
                if (escaped != QLatin1Char('u'))
                    return fail(QCoreApplication::translate("SetupFile", "unknown escape in a text"));
                bool ok = false;
                // The length is cut to what is left, because sliced() must not reach past the end;
                // the check on pos_ + 6 below then refuses a text with too few characters for the
                // escape.
                const ushort code = text_.sliced(pos_ + 2, std::min<qsizetype>(4, text_.size() - pos_ - 2))
                                        .toUShort(&ok, 16);
                if (!ok || pos_ + 6 > text_.size())
                    return fail(
                        QCoreApplication::translate("SetupFile", "\\u needs four hexadecimal digits"));
                out += QChar(code);
                pos_ += 6;
            }
            fail(QCoreApplication::translate("SetupFile", "the text ends inside a text in quotes"));
            // fail() has put the error at the end of the text; only the position is replaced, and
            // the key and message stay.
            error.line = startLine;
            error.column = startColumn;
            return false;
        }

        // Moves over the number part by part and converts the whole stretch at the end. "-", "1."
        // and "2e+" each fail at the place where a digit is missing.
        bool readNumber(JValue &value)
        {
            const qsizetype start = pos_;
            // Takes a run of ASCII digits and tells whether there was at least one; the bound of
            // 0x80 keeps out the other digits that isDigit accepts.
            const auto digits = [this] {
                const qsizetype from = pos_;
                while (pos_ < text_.size() && text_[pos_].isDigit() && text_[pos_].unicode() < 0x80)
                    ++pos_;
                return pos_ > from;
            };
            if (text_[pos_] == QLatin1Char('-'))
                ++pos_;
            if (!digits())
                return fail(QCoreApplication::translate("SetupFile", "a number is expected here"));
            if (pos_ < text_.size() && text_[pos_] == QLatin1Char('.')) {
                ++pos_;
                if (!digits())
                    return fail(QCoreApplication::translate(
                        "SetupFile", "digits are expected after the decimal point"));
            }
            if (pos_ < text_.size() && (text_[pos_] == QLatin1Char('e') || text_[pos_] == QLatin1Char('E'))) {
                ++pos_;
                if (pos_ < text_.size()
                    && (text_[pos_] == QLatin1Char('+') || text_[pos_] == QLatin1Char('-')))
                    ++pos_;
                if (!digits())
                    return fail(
                        QCoreApplication::translate("SetupFile", "digits are expected in the exponent"));
            }
            value.kind = JValue::Kind::Number;
            // The spelling is kept beside the number, so 1.50 remains "1.50" in the text while the
            // number is 1.5.
            value.text = text_.sliced(start, pos_ - start).toString();
            // A number too large for a double, such as 1e999, becomes infinity and is no error
            // here; KeyReader's integer and number refuse it.
            value.number = value.text.toDouble();
            return true;
        }

        // The path for a key that has not been pushed: with path_ at "a" and the key "b" it gives
        // "a.b" and leaves path_ alone.
        QString joinedWith(const QString &key) const
        {
            QStringList path = path_;
            path << key;
            return path.join(QLatin1Char('.'));
        }

        // A view, so the text must outlive the reader. The values that are read hold their own
        // copies and do not depend on it.
        QStringView text_;
        qsizetype pos_ = 0;
        // Index in text_ of the current line's first character; column() measures from it.
        qsizetype lineStart_ = 0;
        int line_ = 1;
        // The keys of the members whose values are being read, outermost first.
        QStringList path_;
        QString trailing_;
    };

    // The length in bytes of the sequence that starts at i, told from its first byte. It is 0 when
    // that byte can start none, when the sequence runs past the end, or when a following byte is
    // not of the form 10xxxxxx. E2 82 AC gives 3; E2 82 41 gives 0.
    qsizetype utf8SequenceAt(const QByteArray &text, qsizetype i)
    {
        const uchar lead = uchar(text[i]);
        const qsizetype length = lead < 0x80 ? 1
            : lead >= 0xC2 && lead < 0xE0    ? 2
            : lead >= 0xE0 && lead < 0xF0    ? 3
            : lead >= 0xF0 && lead < 0xF5    ? 4
                                             : 0;
        if (length == 0 || i + length > text.size())
            return 0;
        for (qsizetype k = 1; k < length; ++k) {
            if ((uchar(text[i + k]) & 0xC0) != 0x80)
                return 0;
        }
        return length;
    }

    // Where the first byte that is no UTF-8 stands: its line, and its column in characters.
    FileError undecodable(const QByteArray &text)
    {
        int line = 1, column = 1;
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype length = utf8SequenceAt(text, i);
            if (length == 0)
                break;
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
            // Steps by whole sequences, so a character of several bytes moves the column by one.
            i += length;
        }
        return { line, column, {}, QCoreApplication::translate("SetupFile", "the file is no UTF-8 text") };
    }

} // namespace

// Goes by whole code points, so a surrogate pair is judged as one character. The allowed list is
// consulted only below 0x80, which is enough to admit a line break or a tab; an empty text passes.
bool isPrintable(const QString &text, QStringView allowed)
{
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(), [allowed](uint c) {
        return QChar::isPrint(char32_t(c)) || (c < 0x80 && allowed.contains(QChar(c)));
    });
}

QString quotedPart(const QString &text)
{
    constexpr qsizetype MaxQuoted = 40;
    QString shown;
    for (const uint c : text.left(MaxQuoted).toUcs4()) {
        const char32_t character = c;
        if (QChar::isPrint(character))
            shown += QString::fromUcs4(&character, 1);
        else
            shown += QStringLiteral("\\u%1").arg(c, 4, 16, QLatin1Char('0'));
    }
    return text.size() > MaxQuoted ? shown + QStringLiteral("...") : shown;
}

// Records the error and lets the reading go on, so that one pass can gather several.
void KeyReader::error(const JValue &at, const QString &key, const QString &message)
{
    errors_.push_back({ at.line, at.column, key, message });
}

// For complaints about the key itself, such as an unknown one; error() points at the value
// instead.
void KeyReader::errorAtKey(const JMember &member, const QString &key, const QString &message)
{
    errors_.push_back({ member.line, member.column, key, message });
}

// Checks the format before the version, as a version number means nothing in a file of another
// family, and stops at the first failure. A missing key has no position of its own, so its error
// points at the root. With a family version of 2, the versions 1 and 2 pass, 3 is reported as
// newer and 0 as no version at all.
bool KeyReader::readHeader(const JValue &root, const FileFamily &family)
{
    const JMember *format = memberOf(root, u"format");
    if (!format) {
        error(root, QStringLiteral("format"), family.formatMissing);
        return false;
    }
    if (format->value.kind != JValue::Kind::String
        || format->value.text != QLatin1String(family.formatName)) {
        error(format->value, QStringLiteral("format"),
            family.formatWrong.arg(QLatin1String(family.formatName)));
        return false;
    }
    const JMember *version = memberOf(root, u"version");
    if (!version) {
        error(root, QStringLiteral("version"),
            QCoreApplication::translate("SetupFile", "the key \"version\" is missing"));
        return false;
    }
    const std::optional<std::int32_t> number = integer(version->value, QStringLiteral("version"));
    // integer() has already recorded the error.
    if (!number)
        return false;
    if (*number > family.version) {
        error(version->value, QStringLiteral("version"), family.newer.arg(*number).arg(family.version));
        return false;
    }
    if (*number < 1) {
        error(version->value, QStringLiteral("version"),
            QCoreApplication::translate("SetupFile", "there is no version %1").arg(*number));
        return false;
    }
    return true;
}

// Judges the value and not its spelling: 2.0 and 1e3 are whole numbers, 2.5 is not. The range is
// checked before the cast, because casting a double that does not fit is undefined; infinity fails
// on the range too.
std::optional<std::int32_t> KeyReader::integer(const JValue &value, const QString &key)
{
    if (value.kind != JValue::Kind::Number || value.number != std::floor(value.number)
        || value.number < -2147483648.0 || value.number > 2147483647.0) {
        error(value, key, QCoreApplication::translate("SetupFile", "a whole number is expected"));
        return std::nullopt;
    }
    return std::int32_t(value.number);
}

// Nothing is converted: 0, 1 and "true" are refused.
std::optional<bool> KeyReader::boolean(const JValue &value, const QString &key)
{
    if (value.kind != JValue::Kind::Bool) {
        error(value, key, QCoreApplication::translate("SetupFile", "true or false is expected"));
        return std::nullopt;
    }
    return value.boolean;
}

std::optional<QString> KeyReader::string(const JValue &value, const QString &key)
{
    if (value.kind != JValue::Kind::String) {
        error(value, key, QCoreApplication::translate("SetupFile", "a text in double quotes is expected"));
        return std::nullopt;
    }
    return value.text;
}

// Returns the index of the matching word, so a caller that turns it into an enum must list the
// words in the enum's order. The match is exact, with case.
std::optional<int> KeyReader::word(
    const JValue &value, const QString &key, std::span<const char *const> words)
{
    const std::optional<QString> text = string(value, key);
    if (!text)
        return std::nullopt;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (*text == QString::fromUtf8(words[i]))
            return int(i);
    }
    // Both parts go into one arg() call, which fills the places in a single pass; chained calls
    // would also replace a "%2" that came from the file's text.
    error(value, key,
        QCoreApplication::translate("SetupFile", "\"%1\" is none of %2")
            .arg(quotedPart(*text), joinedWords(words)));
    return std::nullopt;
}

// Hands every inner value to the reader listed for its key, in the file's order and not the
// table's. A member "a" holding "b" passes the key "a.b", which is what the errors then show. A
// listed key that the file lacks is not reported here; its reader is simply not called.
void KeyReader::readObject(const JMember &member,
    const std::vector<std::pair<const char *, std::function<void(const JValue &, const QString &)>>> &keys)
{
    if (member.value.kind != JValue::Kind::Object) {
        error(member.value, member.key,
            QCoreApplication::translate("SetupFile", "an object in braces is expected"));
        return;
    }
    for (const JMember &inner : member.value.members) {
        const QString key = member.key + QLatin1Char('.') + inner.key;
        const auto reader = std::find_if(keys.begin(), keys.end(),
            [&inner](const auto &entry) { return inner.key == QLatin1String(entry.first); });
        if (reader == keys.end()) {
            errorAtKey(inner, key, QCoreApplication::translate("SetupFile", "unknown key"));
            // An unknown key does not end the loop, so the remaining members are still read and
            // checked.
            continue;
        }
        reader->second(inner.value, key);
    }
}

QString FileError::print() const
{
    QString where;
    if (line > 0)
        where = QCoreApplication::translate("SetupFile", "line %1, column %2").arg(line).arg(column);
    if (!key.isEmpty())
        where += (where.isEmpty() ? QString() : QStringLiteral(", "))
            + QCoreApplication::translate("SetupFile", "key \"%1\"").arg(key);
    return where.isEmpty() ? message : QStringLiteral("%1: %2").arg(where, message);
}

// Decodes first, then parses; *error is written only on failure, so test the result and not the
// error.
std::optional<JValue> parseJson(const QByteArray &text, const QString &trailing, FileError *error)
{
    // Stateless makes a sequence cut off at the end of the data count as an error, where the
    // decoder would otherwise wait for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The type must be QString: decode() returns a proxy that decodes when it is converted, and
    // hasError() knows nothing before that.
    const QString decoded = decoder.decode(text);
    if (decoder.hasError()) {
        *error = undecodable(text);
        return std::nullopt;
    }
    JsonReader reader(decoded, trailing);
    std::optional<JValue> root = reader.read();
    if (!root)
        *error = reader.error;
    return root;
}

// The size is looked at twice: before opening, to turn away a large file without reading it, and
// after reading, for a file whose size was not known or has grown.
std::optional<QByteArray> readLimitedFile(const QString &path, FileError *error)
{
    const auto tooLarge = [error] {
        *error = { 0, 0, {},
            QCoreApplication::translate("SetupFile", "the file is larger than 1 MB and was not read") };
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (info.exists() && info.size() > FileMaxBytes)
        return tooLarge();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = { 0, 0, {},
            QCoreApplication::translate("SetupFile", "the file cannot be read: %1").arg(file.errorString()) };
        return std::nullopt;
    }
    // A device that reports no size (a pipe) is read up to the limit and one byte more.
    QByteArray text = file.read(FileMaxBytes + 1);
    // The one byte more tells a file of exactly the limit, which is accepted, from a longer one.
    if (text.size() > FileMaxBytes)
        return tooLarge();
    return text;
}

QString joinedWords(std::span<const char *const> words)
{
    QStringList list;
    for (const char *word : words)
        list << QStringLiteral("\"%1\"").arg(QString::fromUtf8(word));
    return list.join(QStringLiteral(", "));
}

// Takes fractions as well, but not the infinity that an overflowing number such as 1e999 is read
// as.
std::optional<double> KeyReader::number(const JValue &value, const QString &key)
{
    if (value.kind != JValue::Kind::Number || !std::isfinite(value.number)) {
        error(value, key, QCoreApplication::translate("SetupFile", "a number is expected"));
        return std::nullopt;
    }
    return value.number;
}

// The pointer leads into the object's own list, so it is good only while that object lives and its
// members are unchanged; null when the key is absent.
const JMember *KeyReader::memberOf(const JValue &object, QStringView key)
{
    const auto m = std::find_if(object.members.begin(), object.members.end(),
        [key](const JMember &member) { return member.key == key; });
    return m == object.members.end() ? nullptr : &*m;
}

// Works on a copy, so errors_ keeps the full keys. A key comes from the file and can be long or
// hold control characters, hence quotedPart before it is shown.
std::vector<FileError> KeyReader::quotedErrors() const
{
    std::vector<FileError> quoted = errors_;
    for (FileError &error : quoted)
        error.key = quotedPart(error.key);
    return quoted;
}

} // namespace model
