// The lesson format: its keys, the texts in each language, the questions, the conditions and the set-ups in
// it, read with the set-up family's JSON and errors.
#include "model/lessonfile.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace model {

namespace {

    // The context of the format's messages in the translations.
    struct LessonFile {
        // Gives the struct a static `tr()` without a QObject. The name passed here is the key
        // under which translations are looked up, so changing it cuts the messages off from
        // theirs.
        Q_DECLARE_TR_FUNCTIONS(LessonFile)
    };

    // Lengths are compared with `QString::size()`, which counts UTF-16 units: a character outside
    // the basic plane counts as two. The title's limit serves for choices and units as well.
    constexpr int TitleMaxLength = 200;
    constexpr int TextMaxLength = 20000;
    constexpr int ConditionMaxLength = 2000;
    constexpr int MaxLanguages = 10;
    constexpr int MaxChoices = 20;

    // Built at each call, so the messages follow the translation installed at that time.
    FileFamily lessonFamily()
    {
        return { LessonFormatName, LessonVersion,
            LessonFile::tr("the key \"format\" is missing: this is no Corvane Hydraulics lesson"),
            LessonFile::tr("the format must be \"%1\": this is no Corvane Hydraulics lesson"),
            LessonFile::tr(
                "the lesson is of version %1, written by a newer program; this one reads version %2") };
    }

    // A reader serves for one document: `lesson_` and `errors_` fill up as the reading goes on and
    // are not cleared. Most faults do not stop it, so that one pass can report several, and the
    // parts read may leave half-filled values behind, because `result()` withholds the lesson
    // after any error.
    class LessonReader : public KeyReader {
    public:
        // The root's kind, the header and the languages must be right before anything else is
        // read; a fault in one of them returns at once. From there on the members are taken in the
        // file's order and their errors gathered, with the missing keys reported last.
        ParsedLesson read(const JValue &root)
        {
            if (root.kind != JValue::Kind::Object) {
                error(root, {}, LessonFile::tr("a lesson is a JSON object in braces"));
                return result();
            }
            if (!readHeader(root, lessonFamily()))
                return result();
            // The languages come first: every text is read against them.
            const JMember *languages = memberOf(root, u"languages");
            if (!languages) {
                error(root, QStringLiteral("languages"),
                    LessonFile::tr(
                        "the key \"languages\" is missing: the list of the lesson's languages, such as "
                        "[\"en\", \"de\"]"));
                // Without languages no text could be given its place, and each would bring an
                // error that only follows from this one.
                return result();
            }
            if (!readLanguages(languages->value))
                return result();
            bool titleGiven = false, stepsGiven = false;
            for (const JMember &m : root.members) {
                const QString &key = m.key;
                // The empty branch keeps the keys already read from being reported as unknown
                // below.
                if (key == QLatin1String("format") || key == QLatin1String("version")
                    || key == QLatin1String("languages")) {
                    // read first
                } else if (key == QLatin1String("title")) {
                    // Set before the value is read, so that a title with a wrong value gets the
                    // error about its value and not a second one about a missing key. `stepsGiven`
                    // works alike.
                    titleGiven = true;
                    lesson_.title = texts(m.value, key, TitleMaxLength, false);
                } else if (key == QLatin1String("introduction")) {
                    lesson_.introduction = texts(m.value, key, TextMaxLength, true);
                } else if (key == QLatin1String("setup")) {
                    if (auto setup = readSetup(m.value, key))
                        lesson_.setup = *setup;
                } else if (key == QLatin1String("steps")) {
                    stepsGiven = true;
                    readSteps(m.value);
                } else {
                    errorAtKey(m, key, LessonFile::tr("unknown key"));
                }
            }
            if (!titleGiven)
                error(root, QStringLiteral("title"), LessonFile::tr("the key \"title\" is missing"));
            if (!stepsGiven)
                error(root, QStringLiteral("steps"), LessonFile::tr("the key \"steps\" is missing"));
            return result();
        }

    private:
        // The one way out of `read()`. A single error is enough to hold back the lesson, so a
        // caller that gets one may rely on the checks made here: at least one language, at least
        // one step, and conditions that parse.
        ParsedLesson result() const
        {
            ParsedLesson parsed;
            if (errors_.empty())
                parsed.lesson = lesson_;
            parsed.errors = quotedErrors();
            return parsed;
        }

        // The order of the codes fixes a language's place in every `Texts` and list of choices,
        // and the first is what `languageFor()` falls back on. Stops at the first fault, as the
        // rest of the lesson is not read after one.
        bool readLanguages(const JValue &value)
        {
            static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}$"));
            const QString key = QStringLiteral("languages");
            if (value.kind != JValue::Kind::Array || value.items.empty()
                || value.items.size() > std::size_t(MaxLanguages)) {
                error(value, key,
                    LessonFile::tr("a list of one to %1 language codes is expected, such as [\"en\", \"de\"]")
                        .arg(MaxLanguages));
                return false;
            }
            for (const JValue &item : value.items) {
                const std::optional<QString> language = string(item, key);
                if (!language)
                    return false;
                if (!code.match(*language).hasMatch()) {
                    error(item, key,
                        LessonFile::tr(
                            "\"%1\" is no language code: two or three small letters, such as \"en\"")
                            .arg(quotedPart(*language)));
                    return false;
                }
                // Places are found with `indexOf()`, which returns the first match, so the slot of
                // a second "en" could not be filled.
                if (lesson_.languages.contains(*language)) {
                    error(item, key, LessonFile::tr("\"%1\" is listed twice").arg(*language));
                    return false;
                }
                lesson_.languages << *language;
            }
            return true;
        }

        // A text in every language of the lesson: an object with a key per language. A lesson in one language
        // may give the text alone.
        Texts texts(const JValue &value, const QString &key, int maxLength, bool multiline)
        {
            // One slot for each language, in the order of `lesson_.languages`. The slot of a text
            // that is refused or missing stays empty, and the error noted for it keeps the lesson
            // from being handed out.
            Texts result(std::size_t(lesson_.languages.size()));
            const auto take = [&](const JValue &v, const QString &k, int language) {
                const std::optional<QString> text = string(v, k);
                if (!text)
                    return;
                // The checks form one chain, so a text gets at most one error from it. The length
                // comes first, before the text is searched for characters that are not allowed.
                if (text->size() > maxLength)
                    error(v, k, LessonFile::tr("a text here has at most %1 characters").arg(maxLength));
                else if (!isPrintable(*text, multiline ? u"\n\t" : u""))
                    error(v, k,
                        multiline
                            ? LessonFile::tr("a text holds printable characters, line breaks and tabs only")
                            : LessonFile::tr("a text here is one line of printable characters"));
                else if (text->trimmed().isEmpty())
                    error(v, k, LessonFile::tr("the text is empty"));
                else
                    result[std::size_t(language)] = *text;
            };
            perLanguage(value, key, JValue::Kind::String,
                LessonFile::tr(
                    "an object with the text in each of the lesson's languages is expected, such as "
                    "{ \"en\": \"...\" }"),
                LessonFile::tr(
                    "the text in \"%1\" is missing: every text is given in each of the lesson's languages"),
                take);
            return result;
        }

        // A value given in every language of the lesson: an object with a key per language, each value handed
        // to `take` with its language's place; a lesson in one language may give the value alone, of the kind
        // `alone`. `expected` says what the object is, `missing` names a language left out (as %1).
        template <typename Take>
        void perLanguage(const JValue &value, const QString &key, JValue::Kind alone, const QString &expected,
            const QString &missing, const Take &take)
        {
            // With the one language "en", `"title": "Pumps"` is taken as if it were `{ "en":
            // "Pumps" }`. With two languages the same line is an error, since it does not say
            // which of them it is in.
            if (value.kind == alone && lesson_.languages.size() == 1) {
                take(value, key, 0);
                return;
            }
            if (value.kind != JValue::Kind::Object) {
                error(value, key, expected);
                return;
            }
            for (const JMember &m : value.members) {
                const QString inner = key + QLatin1Char('.') + m.key;
                // The place comes from the lesson's list and not from the order in the object:
                // with the languages ["en", "de"], the key "de" goes to place 1 even when it is
                // written first.
                const qsizetype language = lesson_.languages.indexOf(m.key);
                if (language < 0)
                    errorAtKey(m, inner,
                        LessonFile::tr("\"%1\" is none of the lesson's languages").arg(quotedPart(m.key)));
                else
                    take(m.value, inner, int(language));
            }
            // Only the key's presence is asked here, so a language whose value was refused above
            // is not reported as missing too. The error stands at the object, as a missing key has
            // no place of its own.
            for (const QString &language : lesson_.languages) {
                if (!memberOf(value, language))
                    error(value, key, missing.arg(language));
            }
        }

        // The set-up's errors join this reader's, so a fault in a set-up withholds the whole
        // lesson.
        std::optional<Setup> readSetup(const JValue &value, const QString &key)
        {
            ParsedSetup parsed = readSetupObject(value, SetupIn::Lesson, key);
            // The set-up's keys are quoted already; this reader quotes every key once more at the end, which
            // leaves a quoted key as it is.
            errors_.insert(errors_.end(), parsed.errors.begin(), parsed.errors.end());
            return parsed.setup;
        }

        void readSteps(const JValue &value)
        {
            const QString key = QStringLiteral("steps");
            if (value.kind != JValue::Kind::Array || value.items.empty()
                || value.items.size() > std::size_t(LessonMaxSteps)) {
                error(
                    value, key, LessonFile::tr("a list of one to %1 steps is expected").arg(LessonMaxSteps));
                return;
            }
            // Steps are counted from 1 in the keys of errors, as a person counts them: the text of
            // the second item is "steps.2.text".
            for (std::size_t i = 0; i < value.items.size(); ++i)
                readStep(value.items[i], QStringLiteral("steps.%1").arg(i + 1));
        }

        // Reads the members in any order and notes which of the two required ones were there. A
        // step with errors is still added to the lesson, which `result()` then holds back.
        void readStep(const JValue &value, const QString &key)
        {
            LessonStepText step;
            if (value.kind != JValue::Kind::Object) {
                error(value, key, LessonFile::tr("a step is an object in braces"));
                return;
            }
            bool textGiven = false, conditionGiven = false;
            for (const JMember &m : value.members) {
                const QString inner = key + QLatin1Char('.') + m.key;
                if (m.key == QLatin1String("text")) {
                    textGiven = true;
                    step.text = texts(m.value, inner, TextMaxLength, true);
                } else if (m.key == QLatin1String("hint")) {
                    step.hint = texts(m.value, inner, TextMaxLength, true);
                } else if (m.key == QLatin1String("done text")) {
                    step.doneText = texts(m.value, inner, TextMaxLength, true);
                } else if (m.key == QLatin1String("setup")) {
                    step.setup = readSetup(m.value, inner);
                } else if (m.key == QLatin1String("question")) {
                    step.question = readQuestion(m.value, inner);
                } else if (m.key == QLatin1String("done when")) {
                    conditionGiven = true;
                    if (const auto text = string(m.value, inner)) {
                        // The length is checked before the condition is parsed. What is kept is
                        // the text and not the parsed form: `stepsIn()` parses it again, so each
                        // run gets conditions of its own.
                        if (text->size() > ConditionMaxLength)
                            error(m.value, inner,
                                LessonFile::tr("a condition has at most %1 characters")
                                    .arg(ConditionMaxLength));
                        else if (checkCondition(m.value, inner))
                            step.condition = *text;
                    }
                } else {
                    errorAtKey(m, inner, LessonFile::tr("unknown key"));
                }
            }
            if (!textGiven)
                error(value, key + QStringLiteral(".text"), LessonFile::tr("the step's \"text\" is missing"));
            if (!conditionGiven)
                error(value, key + QStringLiteral(".done when"),
                    LessonFile::tr("the step's \"done when\" is missing: the condition that completes it"));
            lesson_.steps.push_back(std::move(step));
        }

        // Reads the condition; an error points at its place in the file where the text is written without
        // escapes, else at the text's opening quote.
        bool checkCondition(const JValue &value, const QString &key)
        {
            const ParsedCondition parsed = Condition::parse(value.text);
            if (parsed.condition)
                return true;
            // A copy, so that only the place of the error moves and the value read stays as it is.
            JValue at = value;
            // If the opening quote is in column 15 and the condition fails at its column 4, the
            // error is put at 15 + 4 = 19: the first character is in column 16, the fourth in 19.
            // An escape such as \" takes more columns in the file than in the text, which would
            // throw this sum off.
            if (value.literal && value.line > 0)
                at.column = value.column + parsed.column; // the quote stands before the first character
            error(at, key,
                LessonFile::tr("the condition cannot be read: %1 (column %2 of the condition)")
                    .arg(parsed.error)
                    .arg(parsed.column));
            return false;
        }

        // Returns a question only when nothing in it was wrong. Whether it is a choice or a number
        // depends on the mere presence of "choices", and that decides how "answer" is read and
        // whether "tolerance" and "unit" may stand.
        std::optional<LessonQuestion> readQuestion(const JValue &value, const QString &key)
        {
            if (value.kind != JValue::Kind::Object) {
                error(value, key, LessonFile::tr("a question is an object in braces"));
                return std::nullopt;
            }
            LessonQuestion question;
            // Errors of earlier steps are already in the list, so the count is compared at the end
            // to tell whether this question added one.
            const std::size_t errorsBefore = errors_.size();
            // Looked up before the loop because the members may come in any order: a "tolerance"
            // written ahead of "choices" must be refused as well.
            const JMember *choices = memberOf(value, u"choices");
            const JMember *answer = memberOf(value, u"answer");
            bool textGiven = false;
            for (const JMember &m : value.members) {
                const QString inner = key + QLatin1Char('.') + m.key;
                if (m.key == QLatin1String("text")) {
                    textGiven = true;
                    question.text = texts(m.value, inner, TextMaxLength, true);
                } else if (m.key == QLatin1String("choices")) {
                    question.choices = readChoices(m.value, inner);
                } else if (m.key == QLatin1String("answer")) {
                    // read below, once the choices are known
                } else if (m.key == QLatin1String("tolerance")) {
                    // Zero is allowed and asks for the exact number. The initialiser keeps `n` in
                    // scope for the last branch, so the value is read once and a value of the
                    // wrong kind gets no second error here.
                    if (choices)
                        errorAtKey(m, inner, LessonFile::tr("a choice has no tolerance"));
                    else if (const auto n = number(m.value, inner); n && *n < 0)
                        error(m.value, inner, LessonFile::tr("a tolerance is 0 or more"));
                    else if (n)
                        question.tolerance = *n;
                } else if (m.key == QLatin1String("unit")) {
                    // A unit longer than `TitleMaxLength` is cut to that length, where a title or
                    // a choice would be refused.
                    if (choices)
                        errorAtKey(m, inner, LessonFile::tr("a choice has no unit"));
                    else if (const auto unit = string(m.value, inner); unit && !isPrintable(*unit, u""))
                        error(m.value, inner, LessonFile::tr("a unit is one line of printable characters"));
                    else if (unit)
                        question.unit = unit->left(TitleMaxLength);
                } else if (m.key == QLatin1String("until right")) {
                    if (const auto on = boolean(m.value, inner))
                        question.untilRight = *on;
                } else if (m.key == QLatin1String("reveals the fault")) {
                    if (const auto on = boolean(m.value, inner))
                        question.revealsFault = *on;
                } else {
                    errorAtKey(m, inner, LessonFile::tr("unknown key"));
                }
            }
            if (!textGiven)
                error(value, key + QStringLiteral(".text"),
                    LessonFile::tr("the question's \"text\" is missing"));
            const QString answerKey = key + QStringLiteral(".answer");
            if (!answer) {
                error(value, answerKey,
                    LessonFile::tr(
                        "the question's \"answer\" is missing: the right choice's place, counted from 1, or "
                        "the right number"));
            } else if (choices) {
                // The file counts from 1 and the program from 0: with three choices, an answer of
                // 3 becomes `rightChoice` 2, and 0 or 4 is an error. The count is taken from the
                // first language, to which `readChoices()` holds the others.
                const std::optional<std::int32_t> place = integer(answer->value, answerKey);
                const qsizetype count = question.choices.empty() ? 0 : question.choices.front().size();
                if (place && (*place < 1 || *place > count))
                    error(answer->value, answerKey,
                        LessonFile::tr(
                            "the right choice's place is counted from 1 to %1, the number of choices")
                            .arg(count));
                else if (place)
                    question.rightChoice = *place - 1;
            } else if (const auto n = number(answer->value, answerKey)) {
                question.number = *n;
            }
            if (errors_.size() != errorsBefore)
                return std::nullopt;
            return question;
        }

        // The words to choose among in each language: as many in each, each a short line.
        std::vector<QStringList> readChoices(const JValue &value, const QString &key)
        {
            // As with `texts()`, one slot for each language. A list is stored only once all its
            // words have passed, so a slot holds either a complete list or nothing.
            std::vector<QStringList> result(std::size_t(lesson_.languages.size()));
            const auto list = [&](const JValue &v, const QString &k, int language) {
                if (v.kind != JValue::Kind::Array || v.items.size() < 2
                    || v.items.size() > std::size_t(MaxChoices)) {
                    error(v, k, LessonFile::tr("a list of two to %1 words is expected").arg(MaxChoices));
                    return;
                }
                QStringList words;
                for (const JValue &item : v.items) {
                    const std::optional<QString> word = string(item, k);
                    if (!word)
                        return;
                    if (word->trimmed().isEmpty() || word->size() > TitleMaxLength
                        || !isPrintable(*word, u"")) {
                        error(item, k, LessonFile::tr("a choice is one short line of printable characters"));
                        return;
                    }
                    // Compared without blanks and in any case because `Question::isRight()`
                    // compares that way: "Hard" and "hard " would both count as the right answer.
                    if (words.contains(word->trimmed(), Qt::CaseInsensitive)) {
                        error(item, k, LessonFile::tr("\"%1\" is listed twice").arg(quotedPart(*word)));
                        return;
                    }
                    // Stored trimmed, since `Question::isRight()` trims the answer given but not
                    // the choice; a choice kept with a blank at its end could not be matched.
                    words << word->trimmed();
                }
                result[std::size_t(language)] = words;
            };
            perLanguage(value, key, JValue::Kind::Array,
                LessonFile::tr(
                    "an object with the choices in each of the lesson's languages is expected, such as "
                    "{ \"en\": [\"Hard\", \"Soft\"] }"),
                LessonFile::tr(
                    "the choices in \"%1\" are missing: they are given in each of the lesson's languages"),
                list);
            // Only the form with a key per language can hold lists of different lengths.
            if (value.kind != JValue::Kind::Object)
                return result;
            for (const QString &language : lesson_.languages) {
                const JMember *given = memberOf(value, language);
                const QStringList &words = result[std::size_t(lesson_.languages.indexOf(language))];
                // The right answer is one place shared by the languages, so the lists must match:
                // three words in the first and two in the second is an error at the second's list.
                // When the first language has no list there is nothing to measure against, and its
                // own error stands already.
                if (given && words.size() != result.front().size() && !result.front().isEmpty())
                    error(given->value, key + QLatin1Char('.') + given->key,
                        LessonFile::tr("each language has as many choices as the first, in the same order"));
            }
            return result;
        }

        // Its languages must be filled before `texts()` or `readChoices()` runs, as both size
        // their results by them.
        Lesson lesson_;
    };

} // namespace

// Goes through the user's languages in order of preference and compares only the part before "-"
// or "_": "de-AT" and "de_AT" both look for "de". For a lesson in ["de", "fr"] and a user with
// "en-US", "fr-FR" the result is 1. With no match it is 0, the lesson's first language.
int Lesson::languageFor(const QStringList &userLanguages) const
{
    for (const QString &user : userLanguages) {
        const QString language
            = user.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en") && !languages.contains(language))
            continue;
        const qsizetype index = languages.indexOf(language);
        if (index >= 0)
            return int(index);
    }
    return 0;
}

// `language` is a place in `languages`, as `languageFor()` returns it. A text left out, such as a
// hint, has an empty `Texts` and becomes an empty string, which a `LessonStep` takes for none. The
// set-ups of the steps are not part of the result; they stay with the `Lesson`.
std::vector<LessonStep> Lesson::stepsIn(int language) const
{
    const auto in = [language](const Texts &texts) {
        return texts.empty() ? QString() : texts.at(std::size_t(language));
    };
    std::vector<LessonStep> run;
    for (const LessonStepText &s : steps) {
        // The reader has read every condition; one that is none never completes its step.
        ParsedCondition condition = Condition::parse(s.condition);
        // The engine cannot be running and not running at once, so the condition cannot hold. It
        // must itself parse, because `*condition.condition` is dereferenced below without another
        // check.
        if (!condition.condition)
            condition = Condition::parse(u"engine.running = yes and engine.running = no");
        std::optional<Question> question;
        if (s.question) {
            const LessonQuestion &q = *s.question;
            // The values are matched to the members of `Question` by their order alone, so a
            // member added or moved there must be added or moved here too. The same goes for the
            // `LessonStep` below.
            question = Question { in(q.text),
                q.choices.empty() ? QStringList() : q.choices.at(std::size_t(language)), q.rightChoice,
                q.number, q.tolerance, q.unit, q.untilRight, q.revealsFault };
        }
        run.push_back({ in(s.text), in(s.hint), std::move(question), *condition.condition, in(s.doneText) });
    }
    return run;
}

// Text that is no JSON yields the one error of the parser; from there on the reader may return
// several.
ParsedLesson parseLesson(const QByteArray &text)
{
    FileError error;
    const std::optional<JValue> root
        = parseJson(text, LessonFile::tr("nothing may follow the lesson's closing brace"), &error);
    if (!root)
        return { std::nullopt, { error } };
    return LessonReader().read(*root);
}

ParsedLesson readLessonFile(const QString &path)
{
    FileError error;
    const std::optional<QByteArray> text = readLimitedFile(path, &error);
    if (!text)
        return { std::nullopt, { error } };
    return parseLesson(*text);
}

// Tells a lesson from other files without checking that it is a correct one. The version plays no
// part, so a lesson written by a newer program is recognised too, and `parseLesson()` is left to
// say what is wrong with it.
bool looksLikeLesson(const QByteArray &text)
{
    FileError error;
    const std::optional<JValue> root = parseJson(text, QString(), &error);
    // Text that does not parse still counts when the format's name stands in it in quotes, so a
    // lesson with a missing comma is taken for a lesson. The parser's error is dropped here.
    if (!root)
        return text.contains(QByteArray("\"") + LessonFormatName + '"');
    if (root->kind != JValue::Kind::Object)
        return false;
    // `KeyReader::memberOf()` is protected and out of reach for a free function, hence the search
    // by hand.
    const auto format = std::find_if(root->members.begin(), root->members.end(),
        [](const JMember &m) { return m.key == QLatin1String("format"); });
    return format != root->members.end() && format->value.text == QLatin1String(LessonFormatName);
}

} // namespace model
