#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace ormo::report {

// The report language: literals (12.5, 'text'), names (Tutar, frDbRapor.Tutar, SirketAdi,
// PAGE), + - * /, & for joining texts (+ joins too when a side is not a number), comparisons
// (= <> < > <= >=; texts in Turkish order without regard to case), parentheses and a few functions:
// SUM, COUNT, AVG, MIN, MAX over the rows of a group, page or report; IIF(condition, a, b),
// FORMAT(value, 'pattern'), UPPER, LOWER, TRIM, ROUND(value, digits), ABS. It can read values and
// nothing else.

class ValueFormat;

enum class AggregateKind { Sum, Count, Avg, Min, Max };

struct ExprNode {
    enum class Type { Literal, Name, Unary, Binary, Call, Aggregate };
    Type type = Type::Literal;
    QVariant value;  // Literal
    QString dataSet; // Name: the data set before the dot, empty when unqualified
    QString name;    // Name; Call: the function
    QString op;      // Unary, Binary
    AggregateKind aggregate = AggregateKind::Sum;
    std::vector<std::shared_ptr<ExprNode>> args;
};

// What an expression reads: names and the running values of its aggregates.
class EvalContext {
public:
    virtual ~EvalContext() = default;
    virtual QVariant resolve(const QString& dataSet, const QString& name) = 0;
    virtual QVariant aggregate(const ExprNode& node) = 0;
};

class Expression {
public:
    static Expression parse(const QString& text); // throws ReportError
    QVariant evaluate(EvalContext& context) const;
    // The aggregate calls inside, to be fed row by row while printing.
    void collectAggregates(std::vector<const ExprNode*>& out) const;
    // The data-set names the expression qualifies its names with.
    void collectDataSets(std::vector<QString>& out) const;
    const QString& text() const { return text_; }

private:
    std::shared_ptr<ExprNode> root_;
    QString text_;
};

// Evaluates an argument of an aggregate for one row.
QVariant evaluateNode(const ExprNode& node, EvalContext& context);
void collectNodeDataSets(const ExprNode& node, std::vector<QString>& out);
// Order of two values: numbers by value, dates by time, texts without regard to case.
int compareValues(const QVariant& a, const QVariant& b);

// A text with expressions between brackets: "Sayfa [PAGE] / [PAGES]". "[[" is a bracket.
class TextTemplate {
public:
    static TextTemplate parse(const QString& text); // throws ReportError
    // Each expression's value is formatted with `format` (numbers and dates; see format.h).
    QString render(EvalContext& context, const QString& format) const;
    QString render(EvalContext& context, const ValueFormat& format) const;
    void collectAggregates(std::vector<const ExprNode*>& out) const;
    void collectDataSets(std::vector<QString>& out) const;
    bool hasExpressions() const;

private:
    struct Part {
        QString literal;
        std::shared_ptr<Expression> expression;
    };
    std::vector<Part> parts_;
};

// Values as the language sees them.
bool isNumber(const QVariant& v);
double toNumber(const QVariant& v);
QString toText(const QVariant& v); // unformatted

} // namespace ormo::report
