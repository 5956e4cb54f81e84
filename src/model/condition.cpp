// The condition language: its reading from text and its watch over the model's moments.
#include "model/condition.h"

#include <algorithm>
#include <utility>

namespace model {

namespace {

    // End is a real token placed after the last one, so the rules can look at the current token
    // without testing for the end of the list.
    enum class TokenKind { Word, Quoted, Relation, Open, Close, End };

    // The text is a view into the condition being read, not a copy, so the tokens are usable only
    // while that text lives.
    struct Token {
        TokenKind kind;
        QStringView text; // the word, the quoted text without its quotes, or the relation's sign
        qsizetype position;
    };

    // These characters end a word even without a blank, so gear=D/R splits into three tokens; the
    // slash is not among them and stays inside the word.
    bool endsWord(QChar c)
    {
        return c.isSpace() || QStringView(u"()=!<>\"").contains(c);
    }

    struct RelationRow {
        const char16_t *sign;
        Condition::Relation relation;
    };
    // Longer signs first, so that "<=" is not read as "<".
    constexpr RelationRow RelationRows[] = {
        { u"==", Condition::Relation::Equal },
        { u"!=", Condition::Relation::NotEqual },
        { u"<=", Condition::Relation::LessOrEqual },
        { u">=", Condition::Relation::GreaterOrEqual },
        { u"=", Condition::Relation::Equal },
        { u"<", Condition::Relation::Less },
        { u">", Condition::Relation::Greater },
    };

    // Gives nullptr where no sign starts, which includes a "!" without "=" after it.
    const RelationRow *relationAt(QStringView text, qsizetype at)
    {
        for (const RelationRow &row : RelationRows) {
            if (text.sliced(at).startsWith(QStringView(row.sign)))
                return &row;
        }
        return nullptr;
    }

    bool compare(int seen, Condition::Relation relation, int value)
    {
        switch (relation) {
        case Condition::Relation::Equal:
            return seen == value;
        case Condition::Relation::NotEqual:
            return seen != value;
        case Condition::Relation::Less:
            return seen < value;
        case Condition::Relation::LessOrEqual:
            return seen <= value;
        case Condition::Relation::Greater:
            return seen > value;
        case Condition::Relation::GreaterOrEqual:
            return seen >= value;
        }
        return false;
    }

    // The units a span is written in, with their length in milliseconds.
    struct SpanUnit {
        const char16_t *word;
        qint64 ms;
    };
    constexpr SpanUnit SpanUnits[] = { { u"s", 1000 }, { u"ms", 1 } };

    // Spans longer than a day of model time are surely a slip of the pen.
    constexpr qint64 LongestSpanMs = 24 * 3600 * 1000;

    // The position is 0-based here; failed() adds one to make the column.
    struct Failure {
        QString error;
        qsizetype position;
    };

} // namespace

// Reads a condition by recursive descent, one rule per level of binding; the first error ends the reading.
class ConditionParser {
public:
    // A parser serves one reading: the tokens, the place among them and the failure are never
    // reset.
    explicit ConditionParser(QStringView text)
        : text_(text)
    {
    }

    // Splits the whole text into tokens first, then lets the rules fill the condition's nodes.
    // Operands come before the node that uses them, so "a = 1 and b = 2" would give the
    // comparisons indices 0 and 1 and the "and" index 2. Condition::evaluateAll relies on this
    // when it starts at the last node.
    ParsedCondition read()
    {
        Condition condition;
        nodes_ = &condition.nodes_;
        if (!tokenize())
            return failed();
        const int root = orRule();
        // The rules stop at the first token they cannot use, so anything left over, such as a
        // second condition without a joining word or a stray ")", is caught here.
        if (!failure_ && current().kind != TokenKind::End)
            fail(QStringLiteral("\"and\", \"or\" or the end was expected here"), current().position);
        if (failure_)
            return failed();
        // Each rule adds its node after its operands': the root comes last.
        Q_ASSERT(root == int(nodes_->size()) - 1);
        return { std::move(condition), {}, 0 };
    }

private:
    // Since this runs before any rule, an unclosed quote late in the text is reported ahead of a
    // grammar error earlier in it.
    bool tokenize()
    {
        qsizetype at = 0;
        while (true) {
            while (at < text_.size() && text_[at].isSpace())
                ++at;
            if (at == text_.size())
                break;
            const QChar c = text_[at];
            if (c == u'(' || c == u')') {
                tokens_.push_back(
                    { c == u'(' ? TokenKind::Open : TokenKind::Close, text_.sliced(at, 1), at });
                ++at;
            } else if (c == u'"') {
                // There is no escape: the next quote always closes the text. The token's position
                // is that of the opening quote.
                const qsizetype close = text_.indexOf(u'"', at + 1);
                if (close < 0)
                    return fail(QStringLiteral("the quoted text has no closing quote"), at);
                tokens_.push_back({ TokenKind::Quoted, text_.sliced(at + 1, close - at - 1), at });
                at = close + 1;
            } else if (const RelationRow *row = relationAt(text_, at)) {
                const qsizetype length = QStringView(row->sign).size();
                tokens_.push_back({ TokenKind::Relation, text_.sliced(at, length), at });
                at += length;
            } else if (c == u'!') {
                // Without this branch the loop would not end: "!" also stops a word, so the last
                // branch would add empty words and never advance.
                return fail(QStringLiteral("\"!\" is no comparison: write \"!=\" or \"not\""), at);
            } else {
                const qsizetype start = at;
                while (at < text_.size() && !endsWord(text_[at]))
                    ++at;
                tokens_.push_back({ TokenKind::Word, text_.sliced(start, at - start), start });
            }
        }
        tokens_.push_back({ TokenKind::End, {}, text_.size() });
        return true;
    }

    const Token &current() const { return tokens_[next_]; }
    bool atWord(QStringView word) const
    {
        return current().kind == TokenKind::Word && current().text.compare(word, Qt::CaseInsensitive) == 0;
    }
    // Past the end this keeps handing out the End token, but next_ still moves on and may leave
    // the list. Each rule turns an End it takes into an error, and the code after it must test
    // failure_ before it calls current() or atWord().
    const Token &take() { return tokens_[std::min(next_++, tokens_.size() - 1)]; }

    // Only the first error is kept, so errors that follow from it while the rules unwind cannot
    // replace it. The false is for tokenize to return directly.
    bool fail(QString error, qsizetype position)
    {
        if (!failure_)
            failure_ = Failure { std::move(error), position };
        return false;
    }
    // Fails the reading; the rules return this in place of a node.
    int error(QString error, qsizetype position)
    {
        fail(std::move(error), position);
        return -1;
    }
    // To be called only once failure_ is set.
    ParsedCondition failed() const { return { std::nullopt, failure_->error, int(failure_->position) + 1 }; }

    // Nodes refer to each other by index because the vector may move its contents as it grows,
    // which would break pointers.
    int add(Condition::Node node)
    {
        nodes_->push_back(std::move(node));
        return int(nodes_->size()) - 1;
    }

    // Operands joined by one word ("and", "or") into one node, or the single operand.
    template <typename Rule> int joined(QStringView word, Condition::Kind kind, Rule operand)
    {
        // A chain becomes one flat node: "a and b and c" has three operands, not two nested pairs.
        // After an error an operand may be -1; that does no harm, as read() then discards the
        // condition.
        std::vector<int> operands { operand() };
        while (!failure_ && atWord(word)) {
            take();
            operands.push_back(operand());
        }
        if (operands.size() == 1)
            return operands.front();
        return add({ kind, std::move(operands) });
    }

    // "or" binds loosest, so "a or b and c" means a or (b and c).
    int orRule()
    {
        return joined(u"or", Condition::Kind::Or, [this] { return andRule(); });
    }
    int andRule()
    {
        return joined(u"and", Condition::Kind::And, [this] { return notRule(); });
    }

    // Calls itself for the operand, so that "not ever" and "not not" can be written. "for" binds
    // tighter: "not a = 1 for 5 s" denies the whole held span and does not time the denial.
    int notRule()
    {
        for (const auto &[word, kind] :
            { std::pair { u"not", Condition::Kind::Not }, std::pair { u"ever", Condition::Kind::Ever } }) {
            if (atWord(word)) {
                take();
                const int operand = notRule();
                return add({ kind, { operand } });
            }
        }
        return heldRule();
    }

    // Takes at most one "for"; a span of a span needs parentheses around the inner one.
    int heldRule()
    {
        const int operand = primary();
        if (failure_ || !atWord(u"for"))
            return operand;
        take();
        const Token &amount = take();
        bool ok = false;
        // A word that is not wholly a number, or is too large for 64 bits, leaves ok false. So
        // "5s" is refused: the number and its unit must be separate words.
        const qint64 count = amount.kind == TokenKind::Word ? amount.text.toLongLong(&ok) : 0;
        if (!ok || count <= 0)
            return error(
                QStringLiteral("\"for\" needs a span: a whole number and \"s\" or \"ms\""), amount.position);
        const Token &unit = take();
        const auto row = std::find_if(std::begin(SpanUnits), std::end(SpanUnits), [&unit](const SpanUnit &u) {
            return unit.kind == TokenKind::Word
                && unit.text.compare(QStringView(u.word), Qt::CaseInsensitive) == 0;
        });
        if (row == std::end(SpanUnits))
            return error(QStringLiteral("a span is counted in \"s\" or \"ms\""), unit.position);
        // Dividing the limit keeps count * ms from overflowing before it is checked. In seconds
        // the limit is 86400, so 86400 passes and 86401 is refused.
        if (count > LongestSpanMs / row->ms)
            return error(QStringLiteral("a span is at most a day long"), amount.position);
        Condition::Node held { Condition::Kind::Held, { operand } };
        held.spanMs = count * row->ms;
        return add(std::move(held));
    }

    // Parentheses add no node of their own: the index of the inner rule's node is passed on. The
    // words "happened" and "did" are tried before quantities.
    int primary()
    {
        if (current().kind == TokenKind::Open) {
            take();
            const int inner = orRule();
            if (failure_)
                return -1;
            if (current().kind != TokenKind::Close)
                return error(QStringLiteral("\")\" was expected here"), current().position);
            take();
            return inner;
        }
        if (atWord(u"happened")) {
            take();
            return happened();
        }
        if (atWord(u"did")) {
            take();
            return did();
        }
        if (current().kind == TokenKind::Word)
            return comparison();
        // A quoted text, a ")", a comparison sign or the end of the text arrives here.
        return error(
            QStringLiteral("a quantity, \"not\", \"ever\", \"happened\", \"did\" or \"(\" was expected here"),
            current().position);
    }

    int happened()
    {
        const Token &name = take();
        const std::optional<Event> event
            = name.kind == TokenKind::Word ? eventNamed(name.text) : std::nullopt;
        if (!event) {
            QStringList names;
            for (int i = 0; i < EventCount; ++i)
                names << eventName(Event(i));
            return error(
                QStringLiteral("\"happened\" needs one of: %1").arg(names.join(QStringLiteral(", "))),
                name.position);
        }
        Condition::Node node { Condition::Kind::Happened, {} };
        node.event = *event;
        return add(std::move(node));
    }

    // "did" and an action as the vocabulary writes it: a name, and for a verb with values "=" and a value.
    int did()
    {
        const Token &name = take();
        if (name.kind != TokenKind::Word)
            return error(QStringLiteral("\"did\" needs an action"), name.position);
        QString line = name.text.toString();
        // Only the single "=" introduces a value, as in the action vocabulary; any other sign is
        // left unread.
        if (current().kind == TokenKind::Relation && current().text == u"=") {
            take();
            // A value with a blank in it must be quoted, as in did chart.span = "10 s"; unquoted,
            // only "10" would be taken and no value would match.
            const Token &value = take();
            if (value.kind != TokenKind::Word && value.kind != TokenKind::Quoted)
                return error(QStringLiteral("the action's value was expected here"), value.position);
            line += QStringLiteral(" = ") + value.text.toString();
        }
        const ParsedAction parsed = parseAction(line);
        // The column in parsed.error counts within the rebuilt line, not within the condition, so
        // the error is placed at the action's name instead.
        if (!parsed.action)
            return error(parsed.error, name.position);
        Condition::Node node { Condition::Kind::Did, {} };
        node.action = *parsed.action;
        return add(std::move(node));
    }

    int comparison()
    {
        // primary() calls this only at a word, so the name needs no check of its kind.
        const Token &name = take();
        const std::optional<Quantity> quantity = quantityNamed(name.text);
        if (!quantity)
            return error(QStringLiteral("\"%1\" is no quantity").arg(name.text), name.position);
        const Token &sign = take();
        if (sign.kind != TokenKind::Relation)
            return error(QStringLiteral("a comparison (= != < <= > >=) was expected here"), sign.position);
        // Never null here, since a Relation token's text is exactly one of the signs in the table.
        const RelationRow *row = relationAt(sign.text, 0);
        const bool ordered
            = row->relation != Condition::Relation::Equal && row->relation != Condition::Relation::NotEqual;
        // Checked before the value is read, so that an ordering of something that is no count is
        // reported at its sign and not as a bad value.
        if (ordered && !isCount(*quantity))
            return error(
                QStringLiteral("\"%1\" is no count: it takes = or != only").arg(quantityName(*quantity)),
                sign.position);
        const Token &written = take();
        const std::optional<int> value = written.kind == TokenKind::Word || written.kind == TokenKind::Quoted
            ? parseValue(*quantity, written.text)
            : std::nullopt;
        if (!value)
            return error(
                QStringLiteral("\"%1\" cannot be %2").arg(quantityName(*quantity), written.text.toString()),
                written.position);
        Condition::Node node { Condition::Kind::Compare, {} };
        node.quantity = *quantity;
        node.relation = row->relation;
        node.value = *value;
        return add(std::move(node));
    }

    QStringView text_;
    std::vector<Token> tokens_;
    std::size_t next_ = 0;
    // Points into the Condition that read() builds and is valid only during that call.
    std::vector<Condition::Node> *nodes_ = nullptr;
    std::optional<Failure> failure_;
};

ParsedCondition Condition::parse(QStringView text)
{
    return ConditionParser(text).read();
}

// Forgets every latch and span, then looks at once, so that a span whose operand already holds
// starts counting at nowMs.
void Condition::restart(qint64 nowMs, const Observation &now)
{
    for (Node &node : nodes_) {
        node.latched = false;
        node.trueSinceMs.reset();
    }
    // Set directly because evaluateAll only ever moves the time forward; a restart may begin at an
    // earlier time.
    lastMs_ = nowMs;
    observe(nowMs, now);
}

bool Condition::observe(qint64 nowMs, const Observation &now)
{
    // Kept because later events and actions bring no observation of their own: comparisons are
    // then judged by these last values.
    seen_ = now;
    return evaluateAll({ nowMs, nullptr, nullptr });
}

// The event counts for this one evaluation; what outlasts it is the latch in the nodes that match
// it. noteAction works the same way.
bool Condition::noteEvent(qint64 nowMs, Event event)
{
    return evaluateAll({ nowMs, &event, nullptr });
}

bool Condition::noteAction(qint64 nowMs, const Action &action)
{
    return evaluateAll({ nowMs, nullptr, &action });
}

// The earliest time at which a span now running would be complete, or none. An operand true since
// 2000 ms with a span of 5000 ms gives 7000. Nothing else would prompt an evaluation at that time,
// as the passing of time alone brings no event or observation.
std::optional<qint64> Condition::nextLookMs() const
{
    std::optional<qint64> next;
    for (const Node &node : nodes_) {
        if (node.kind != Kind::Held)
            continue;
        const std::optional<qint64> &since = nodes_[std::size_t(node.operands.front())].trueSinceMs;
        // A span not begun has no end to wait for, and one already complete as of the last
        // evaluation needs no further look.
        if (!since || lastMs_ - *since >= node.spanMs)
            continue;
        const qint64 complete = *since + node.spanMs;
        next = next ? std::min(*next, complete) : complete;
    }
    return next;
}

// Time never runs back within a run: a moment at 500 ms after one at 800 ms is evaluated as 800.
// The root is the last node, so there must be at least one node.
bool Condition::evaluateAll(const Moment &moment)
{
    lastMs_ = std::max(lastMs_, moment.nowMs);
    holds_ = evaluate(int(nodes_.size()) - 1, { lastMs_, moment.event, moment.action });
    return holds_;
}

// Works out a node's truth from its operands and, on the way, updates its latch and the start of
// its stretch of truth. Each operand must be visited at every moment, or a span could miss a break
// in its truth.
bool Condition::evaluate(int index, const Moment &moment)
{
    Node &node = nodes_[std::size_t(index)];
    bool now = false;
    switch (node.kind) {
    case Kind::Compare:
        now = compare(seen_[node.quantity], node.relation, node.value);
        break;
    case Kind::Happened:
        // Once seen, the event keeps this true until restart() clears the latch.
        now = node.latched = node.latched || (moment.event && *moment.event == node.event);
        break;
    case Kind::Did:
        now = node.latched = node.latched || (moment.action && *moment.action == node.action);
        break;
    case Kind::Ever:
        // The operand comes first in the "||" on purpose: with the latch first, a latched node
        // would skip its operand and the spans inside it would go stale.
        now = node.latched = evaluate(node.operands.front(), moment) || node.latched;
        break;
    case Kind::Not:
        now = !evaluate(node.operands.front(), moment);
        break;
    case Kind::Held: {
        const int operand = node.operands.front();
        // The result is not needed; the call brings the operand's trueSinceMs up to date for the
        // next lines.
        evaluate(operand, moment);
        const std::optional<qint64> &since = nodes_[std::size_t(operand)].trueSinceMs;
        // The span is complete at exactly its length: true since 2000 with a span of 5000 is false
        // at 6999 and true at 7000. An operand that turns false clears its start, so the count
        // begins anew.
        now = since && moment.nowMs - *since >= node.spanMs;
        break;
    }
    case Kind::And:
    case Kind::Or: {
        // Every operand is evaluated: each keeps its spans and latches up to date.
        int trueOperands = 0;
        for (const int operand : node.operands)
            trueOperands += evaluate(operand, moment) ? 1 : 0;
        now = node.kind == Kind::And ? trueOperands == int(node.operands.size()) : trueOperands > 0;
        break;
    }
    }
    // A span counts from the first moment of an unbroken stretch of truth.
    if (!now)
        node.trueSinceMs.reset();
    else if (!node.trueSinceMs)
        node.trueSinceMs = moment.nowMs;
    return now;
}

} // namespace model
