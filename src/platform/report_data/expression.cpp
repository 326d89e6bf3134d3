/*
 * Parses report expressions and bracketed text templates into trees of ExprNode and evaluates them
 * against an EvalContext. The parser pulls one token at a time from the lexer, has one method per
 * precedence level, and checks function names and argument counts, so evaluation can index
 * arguments without checking. Evaluation walks the tree, asks the context for names and aggregate
 * results, and converts operands with toNumber and toText. Aggregates are not computed here:
 * collectAggregates hands out their nodes, and the context supplies the results. Bad syntax throws
 * ReportError, while an unreadable number in a value counts as zero.
 */
#include "platform/report_data/expression.h"

#include "platform/db/turkish_text.h"
#include "platform/report_data/format.h"
#include "platform/report_data/report_error.h"

#include <cmath>

namespace ormo::report {

namespace {

using NodePtr = std::shared_ptr<ExprNode>;

// Being noreturn lets the parsing functions end on an error branch without returning a value.
[[noreturn]] void syntaxError(const QString& text, const QString& what) {
    throw ReportError(QStringLiteral("İfade hatalı \"%1\": %2").arg(text, what));
}

struct Token {
    enum class Kind { End, Number, String, Ident, Op, LParen, RParen, Comma, Dot };
    Kind kind = Kind::End;
    QString text;
    double number = 0;
};

// Keeps a reference to the text, not a copy, so the string must outlive the lexer. Past the end,
// next() keeps returning End.
class Lexer {
public:
    explicit Lexer(const QString& text) : s_(text) {}

    Token next() {
        while (i_ < s_.size() && s_[i_].isSpace())
            ++i_;
        Token t;
        if (i_ >= s_.size())
            return t;
        const QChar c = s_[i_];
        if (c.isDigit()) {
            const int start = i_;
            while (i_ < s_.size() && (s_[i_].isDigit() || s_[i_] == u'.'))
                ++i_;
            t.kind = Token::Kind::Number;
            t.text = s_.mid(start, i_ - start);
            bool ok = false;
            t.number = t.text.toDouble(&ok);
            if (!ok)
                syntaxError(s_, QStringLiteral("sayı okunamadı"));
            return t;
        }
        if (c.isLetter() || c == u'_') {
            const int start = i_;
            while (i_ < s_.size() && (s_[i_].isLetterOrNumber() || s_[i_] == u'_'))
                ++i_;
            t.kind = Token::Kind::Ident;
            t.text = s_.mid(start, i_ - start);
            return t;
        }
        // Either quote character opens a text and only the same one closes it, so "it's" needs no
        // doubling. In 'it''s' the doubled quote adds a single one and reading goes on.
        if (c == u'\'' || c == u'"') {
            ++i_;
            t.kind = Token::Kind::String;
            for (;;) {
                if (i_ >= s_.size())
                    syntaxError(s_, QStringLiteral("kapanmayan tırnak"));
                if (s_[i_] == c) {
                    if (i_ + 1 < s_.size() && s_[i_ + 1] == c) { // doubled quote
                        t.text += c;
                        i_ += 2;
                        continue;
                    }
                    ++i_;
                    return t;
                }
                t.text += s_[i_++];
            }
        }
        // Step past the character first, so that the two-character operators below can look at
        // s_[i_] as the one that follows.
        ++i_;
        switch (c.unicode()) {
        case '(':
            t.kind = Token::Kind::LParen;
            return t;
        case ')':
            t.kind = Token::Kind::RParen;
            return t;
        case ',':
            t.kind = Token::Kind::Comma;
            return t;
        case '.':
            t.kind = Token::Kind::Dot;
            return t;
        case '+':
        case '-':
        case '*':
        case '/':
        case '&':
        case '=':
            t.kind = Token::Kind::Op;
            t.text = c;
            return t;
        case '<':
        case '>':
            t.kind = Token::Kind::Op;
            t.text = c;
            // Joins <=, >= and <> into one token. The parser compares whole operator texts, so "<"
            // does not match the start of "<=".
            if (i_ < s_.size() && (s_[i_] == u'=' || (c == u'<' && s_[i_] == u'>')))
                t.text += s_[i_++];
            return t;
        default:
            syntaxError(s_, QStringLiteral("beklenmeyen karakter '%1'").arg(c));
        }
    }

private:
    const QString& s_;
    int i_ = 0;
};

// Recursive descent with one token of lookahead: on entry to each parsing method tok_ is the first
// unread token, and on return it is the one after the parsed part. From loosest to tightest the
// levels are comparison, &, + and -, * and /, then the sign.
class Parser {
public:
    explicit Parser(const QString& text) : text_(text), lexer_(text) { advance(); }

    NodePtr parseAll() {
        NodePtr n = comparison();
        // Whatever is left over is an error, so "1 2" is refused and not read as 1.
        if (tok_.kind != Token::Kind::End)
            syntaxError(text_, QStringLiteral("fazladan \"%1\"").arg(tok_.text));
        return n;
    }

private:
    void advance() { tok_ = lexer_.next(); }
    bool isOp(const char* op) const {
        return tok_.kind == Token::Kind::Op && tok_.text == QLatin1String(op);
    }
    static NodePtr binary(const QString& op, NodePtr a, NodePtr b) {
        auto n = std::make_shared<ExprNode>();
        n->type = ExprNode::Type::Binary;
        n->op = op;
        n->args = {std::move(a), std::move(b)};
        return n;
    }

    // Takes at most one comparison per level: in a < b < c the second "<" is left over and ends as
    // a syntax error. Parentheses allow a comparison as an operand.
    NodePtr comparison() {
        NodePtr left = join();
        for (const char* op : {"=", "<>", "<", ">", "<=", ">="})
            if (isOp(op)) {
                advance();
                return binary(QString::fromLatin1(op), left, join());
            }
        return left;
    }
    // Binds looser than + so that sums are worked out before joining: 'No ' & 1 + 2 joins the text
    // with 3.
    NodePtr join() {
        NodePtr left = additive();
        while (isOp("&")) {
            advance();
            left = binary(QStringLiteral("&"), left, additive());
        }
        return left;
    }
    // The loop makes the operators left-associative: 10 - 4 - 3 becomes (10 - 4) - 3 = 3.
    // Recursing on the right side would give 9.
    NodePtr additive() {
        NodePtr left = term();
        while (isOp("+") || isOp("-")) {
            // Copied before advance(), which overwrites tok_.
            const QString op = tok_.text;
            advance();
            left = binary(op, left, term());
        }
        return left;
    }
    NodePtr term() {
        NodePtr left = unary();
        while (isOp("*") || isOp("/")) {
            const QString op = tok_.text;
            advance();
            left = binary(op, left, unary());
        }
        return left;
    }
    // Calls itself for the operand, so --5 is accepted. As term() reads its operands through here,
    // 2 * -3 needs no parentheses.
    NodePtr unary() {
        if (isOp("-")) {
            advance();
            auto n = std::make_shared<ExprNode>();
            n->type = ExprNode::Type::Unary;
            n->op = QStringLiteral("-");
            n->args = {unary()};
            return n;
        }
        return primary();
    }
    NodePtr primary() {
        // A new node is a Literal by default, so the number and text cases only fill in the value.
        auto n = std::make_shared<ExprNode>();
        switch (tok_.kind) {
        case Token::Kind::Number:
            n->value = tok_.number;
            advance();
            return n;
        case Token::Kind::String:
            n->value = tok_.text;
            advance();
            return n;
        case Token::Kind::LParen: {
            advance();
            NodePtr inner = comparison();
            if (tok_.kind != Token::Kind::RParen)
                syntaxError(text_, QStringLiteral("')' eksik"));
            advance();
            return inner;
        }
        case Token::Kind::Ident: {
            const QString name = tok_.text;
            advance();
            // Only the token after the name tells a function call from a data name, so a field may
            // be called Sum as long as no parenthesis follows it.
            if (tok_.kind == Token::Kind::LParen)
                return call(name);
            n->type = ExprNode::Type::Name;
            if (tok_.kind == Token::Kind::Dot) {
                advance();
                if (tok_.kind != Token::Kind::Ident)
                    syntaxError(text_, QStringLiteral("noktadan sonra alan adı bekleniyor"));
                n->dataSet = name;
                n->name = tok_.text;
                advance();
            } else {
                n->name = name;
            }
            return n;
        }
        default:
            syntaxError(text_, QStringLiteral("değer bekleniyor"));
        }
    }

    // Entered with tok_ on the opening parenthesis. Arguments are parsed first and the name looked
    // up afterwards, so an error inside an argument is reported before an unknown function.
    NodePtr call(const QString& name) {
        advance(); // (
        auto n = std::make_shared<ExprNode>();
        // QString::toUpper ignores the locale, so "iif" becomes IIF. Turkish casing would turn its
        // i into a dotted İ and the lookup would fail.
        n->name = name.toUpper();
        if (tok_.kind != Token::Kind::RParen) {
            for (;;) {
                n->args.push_back(comparison());
                if (tok_.kind == Token::Kind::Comma) {
                    advance();
                    continue;
                }
                break;
            }
        }
        if (tok_.kind != Token::Kind::RParen)
            syntaxError(text_, QStringLiteral("')' eksik"));
        advance();
        struct Fn {
            const char* name;
            int minArgs, maxArgs;
        };
        static const Fn functions[] = {{"IIF", 3, 3},   {"FORMAT", 2, 2}, {"UPPER", 1, 1},
                                       {"LOWER", 1, 1}, {"TRIM", 1, 1},   {"ROUND", 1, 2},
                                       {"ABS", 1, 1}};
        static const std::pair<const char*, AggregateKind> aggregates[] = {
            {"SUM", AggregateKind::Sum},
            {"COUNT", AggregateKind::Count},
            {"AVG", AggregateKind::Avg},
            {"MIN", AggregateKind::Min},
            {"MAX", AggregateKind::Max}};
        for (const auto& [aname, kind] : aggregates)
            if (n->name == QLatin1String(aname)) {
                n->type = ExprNode::Type::Aggregate;
                n->aggregate = kind;
                const bool count = kind == AggregateKind::Count;
                // COUNT may stand without an argument, as in COUNT(); the other aggregates need
                // exactly one.
                if (n->args.size() > 1 || (!count && n->args.size() != 1))
                    syntaxError(text_, QStringLiteral("%1 bir değer alır").arg(n->name));
                // Refuses SUM(A + SUM(B)) at whatever depth the inner one sits. An aggregate
                // inside an ordinary function, such as ROUND(SUM(A), 2), is accepted.
                if (!n->args.empty() && containsAggregate(*n->args[0]))
                    syntaxError(text_, QStringLiteral("toplam içinde toplam olamaz"));
                return n;
            }
        for (const Fn& f : functions)
            if (n->name == QLatin1String(f.name)) {
                const int count = static_cast<int>(n->args.size());
                // callFunction relies on this check when it reads args[0] to args[2]. A new
                // function needs both a row in the table and a branch there, because the last
                // branch is taken for ROUND.
                if (count < f.minArgs || count > f.maxArgs)
                    syntaxError(text_, QStringLiteral("%1 için değer sayısı yanlış").arg(n->name));
                n->type = ExprNode::Type::Call;
                return n;
            }
        syntaxError(text_, QStringLiteral("bilinmeyen işlev %1").arg(name));
    }

    static bool containsAggregate(const ExprNode& n) {
        if (n.type == ExprNode::Type::Aggregate)
            return true;
        for (const auto& a : n.args)
            if (containsAggregate(*a))
                return true;
        return false;
    }

    const QString& text_;
    Lexer lexer_;
    Token tok_;
};

// The condition rule of IIF: missing values, false, zero and empty text are false. Text is judged
// by being empty and not by its number, so '0' is true.
bool truthy(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return false;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (isNumber(v))
        return toNumber(v) != 0;
    return !toText(v).isEmpty();
}

bool isDateValue(const QVariant& v) {
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

} // namespace

int compareValues(const QVariant& a, const QVariant& b) {
    // A missing value counts as 0 beside a number, and two missing values are equal. Beside text
    // it is compared as empty text.
    if ((isNumber(a) || !a.isValid()) && (isNumber(b) || !b.isValid())) {
        const double x = toNumber(a), y = toNumber(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (isDateValue(a) && isDateValue(b)) {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // Mixed kinds end up here and are compared as their toText form, a date as dd.mm.yyyy for
    // instance.
    return db::trCompare(toText(a), toText(b));
}

namespace {

QVariant binaryOp(const QString& op, const QVariant& a, const QVariant& b) {
    if (op == QLatin1String("&"))
        return QString(toText(a) + toText(b));
    if (op == QLatin1String("+")) {
        // Adds whole days to the date: a fraction of a day is cut off and the time of day of a
        // date-time is dropped.
        if (isDateValue(a) && isNumber(b))
            return a.toDate().addDays(static_cast<qint64>(toNumber(b)));
        // Adds only when neither side is text: '5' + '3' gives "53", while '5' - '3' converts both
        // and gives 2. A missing value adds as 0.
        if ((isNumber(a) || !a.isValid()) && (isNumber(b) || !b.isValid()))
            return toNumber(a) + toNumber(b);
        return QString(toText(a) + toText(b));
    }
    if (op == QLatin1String("-")) {
        // Counts calendar days, positive when the left date is later: 10 March minus 7 March is 3.
        // Times of day play no part.
        if (isDateValue(a) && isDateValue(b))
            return static_cast<double>(b.toDate().daysTo(a.toDate()));
        return toNumber(a) - toNumber(b);
    }
    if (op == QLatin1String("*"))
        return toNumber(a) * toNumber(b);
    if (op == QLatin1String("/")) {
        const double d = toNumber(b);
        // A report shows an empty share as zero rather than stopping the whole print.
        return d == 0 ? 0.0 : toNumber(a) / d;
    }
    // The remaining operators are comparisons and share one ordering, so = and <> follow the same
    // text rules as < and >.
    const int c = compareValues(a, b);
    if (op == QLatin1String("="))
        return c == 0;
    if (op == QLatin1String("<>"))
        return c != 0;
    if (op == QLatin1String("<"))
        return c < 0;
    if (op == QLatin1String(">"))
        return c > 0;
    if (op == QLatin1String("<="))
        return c <= 0;
    return c >= 0;
}

QVariant callFunction(const ExprNode& n, EvalContext& ctx) {
    // Handled before the common first argument so that only the chosen branch is evaluated; the
    // other one never reaches the context.
    if (n.name == QLatin1String("IIF"))
        return truthy(evaluateNode(*n.args[0], ctx)) ? evaluateNode(*n.args[1], ctx)
                                                     : evaluateNode(*n.args[2], ctx);
    const QVariant a = evaluateNode(*n.args[0], ctx);
    if (n.name == QLatin1String("FORMAT"))
        return formatValue(a, toText(evaluateNode(*n.args[1], ctx)));
    if (n.name == QLatin1String("UPPER"))
        return db::trUpper(toText(a));
    if (n.name == QLatin1String("LOWER"))
        return db::trLower(toText(a));
    if (n.name == QLatin1String("TRIM"))
        return toText(a).trimmed();
    if (n.name == QLatin1String("ABS"))
        return std::fabs(toNumber(a));
    // ROUND: half away from zero, as money is rounded everywhere else.
    const int digits =
        n.args.size() > 1 ? static_cast<int>(toNumber(evaluateNode(*n.args[1], ctx))) : 0;
    // Shifts the wanted digit to the units place, rounds and shifts back: ROUND(2.25, 1) goes
    // 22.5, 23, 2.3. Negative digits round to tens or hundreds, so ROUND(1234, -2) is 1200.
    const double scale = std::pow(10.0, digits);
    const double x = toNumber(a) * scale;
    return std::round(x) / scale;
}

// Appends the aggregate nodes in reading order. It stops at each one, as the parser lets none be
// nested inside. The pointers refer into the tree and last only as long as it does.
void collect(const ExprNode& n, std::vector<const ExprNode*>& out) {
    if (n.type == ExprNode::Type::Aggregate) {
        out.push_back(&n);
        return;
    }
    for (const auto& a : n.args)
        collect(*a, out);
}

} // namespace

// Unlike collect, this also goes into the arguments of aggregates, so SUM(x.Tutar) yields x.
// Unqualified names are skipped, and a data set used twice appears twice.
void collectNodeDataSets(const ExprNode& n, std::vector<QString>& out) {
    if (n.type == ExprNode::Type::Name && !n.dataSet.isEmpty())
        out.push_back(n.dataSet);
    for (const auto& a : n.args)
        collectNodeDataSets(*a, out);
}

// Judges the stored type only: the text '12' and a bool are not numbers here, though toNumber
// converts both.
bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// Never fails: missing values and text that cannot be read give 0, true gives 1.
double toNumber(const QVariant& v) {
    if (isNumber(v) || v.typeId() == QMetaType::Bool)
        return v.toDouble();
    if (!v.isValid() || v.isNull())
        return 0;
    QString s = v.toString().trimmed();
    bool ok = false;
    // The plain form is tried first, so "1.234" is read as 1.234. Only when that fails are dots
    // taken as grouping: "1.234,56" loses its dot, then the comma becomes the decimal point,
    // giving 1234.56.
    double d = s.toDouble(&ok);
    if (!ok) {
        s.remove(u'.').replace(u',', u'.'); // Turkish form 1.234,56
        d = s.toDouble(&ok);
    }
    return ok ? d : 0;
}

QString toText(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return {};
    // An empty pattern picks formatValue's default forms, so joined texts show dates as dd.mm.yyyy
    // and bools as Evet or Hayır.
    if (isNumber(v) || isDateValue(v) || v.typeId() == QMetaType::Bool)
        return formatValue(v, QString());
    return v.toString();
}

// Works out a node from its children on every call and caches nothing, so the same tree can be
// evaluated again for each row or context.
QVariant evaluateNode(const ExprNode& n, EvalContext& ctx) {
    switch (n.type) {
    case ExprNode::Type::Literal:
        return n.value;
    case ExprNode::Type::Name:
        return ctx.resolve(n.dataSet, n.name);
    case ExprNode::Type::Unary:
        return -toNumber(evaluateNode(*n.args[0], ctx));
    case ExprNode::Type::Binary:
        return binaryOp(n.op, evaluateNode(*n.args[0], ctx), evaluateNode(*n.args[1], ctx));
    case ExprNode::Type::Call:
        return callFunction(n, ctx);
    case ExprNode::Type::Aggregate:
        // Passes the very node that collectAggregates handed out, so a context can find its
        // running value by the node's address.
        return ctx.aggregate(n);
    }
    return {};
}

// The parser refers to e.text_ and not to the argument, so text_ is set before it is built. This
// is where root_ gets its value; the methods below dereference it unchecked.
Expression Expression::parse(const QString& text) {
    Expression e;
    e.text_ = text;
    Parser p(e.text_);
    e.root_ = p.parseAll();
    return e;
}

QVariant Expression::evaluate(EvalContext& context) const {
    return evaluateNode(*root_, context);
}

void Expression::collectAggregates(std::vector<const ExprNode*>& out) const {
    collect(*root_, out);
}

void Expression::collectDataSets(std::vector<QString>& out) const {
    collectNodeDataSets(*root_, out);
}

// Splits the text into literal and expression parts in order: "Sayfa [PAGE]" gives the literal
// "Sayfa " and the expression PAGE. Outside an expression "]" is plain text and needs no doubling.
TextTemplate TextTemplate::parse(const QString& text) {
    TextTemplate t;
    QString literal;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        const QChar c = text[i];
        // Tested before a single bracket, otherwise "[[" would open an expression.
        if (c == u'[' && i + 1 < n && text[i + 1] == u'[') {
            literal += u'[';
            i += 2;
            continue;
        }
        if (c != u'[') {
            literal += c;
            ++i;
            continue;
        }
        // An expression up to the matching bracket; brackets inside quotes do not count.
        int j = i + 1;
        QChar quote;
        for (; j < n; ++j) {
            const QChar d = text[j];
            // A doubled quote needs no case of its own: it closes the quoted text and opens it
            // again at once, so a "]" further on still counts as quoted.
            if (!quote.isNull()) {
                if (d == quote)
                    quote = QChar();
            } else if (d == u'\'' || d == u'"') {
                quote = d;
            } else if (d == u']') {
                break;
            }
        }
        if (j >= n)
            syntaxError(text, QStringLiteral("']' eksik"));
        // Flushes the text collected so far before the expression is added, which keeps the parts
        // in order. A null expression marks a part as literal.
        if (!literal.isEmpty())
            t.parts_.push_back({literal, nullptr});
        literal.clear();
        t.parts_.push_back({QString(), std::make_shared<Expression>(
                                           Expression::parse(text.mid(i + 1, j - i - 1)))});
        i = j + 1;
    }
    if (!literal.isEmpty())
        t.parts_.push_back({literal, nullptr});
    return t;
}

// Builds the format once for the whole template, so the pattern is not parsed again for each
// expression.
QString TextTemplate::render(EvalContext& context, const QString& format) const {
    return render(context, ValueFormat(format));
}

// Formats only the expression values; literal text is copied as it stands.
QString TextTemplate::render(EvalContext& context, const ValueFormat& format) const {
    QString out;
    for (const Part& p : parts_)
        out += p.expression ? format(p.expression->evaluate(context)) : p.literal;
    return out;
}

// The nodes belong to expressions held by shared pointer, so copies of a template hand out the
// same addresses.
void TextTemplate::collectAggregates(std::vector<const ExprNode*>& out) const {
    for (const Part& p : parts_)
        if (p.expression)
            p.expression->collectAggregates(out);
}

void TextTemplate::collectDataSets(std::vector<QString>& out) const {
    for (const Part& p : parts_)
        if (p.expression)
            p.expression->collectDataSets(out);
}

bool TextTemplate::hasExpressions() const {
    for (const Part& p : parts_)
        if (p.expression)
            return true;
    return false;
}

} // namespace ormo::report
