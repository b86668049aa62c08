// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/FilterExpression.h"

#include <QLocale>

// One side of a comparison: a column index with its numeric flag, a parsed number, or a literal
// text. For a column, text holds the field's declared name for messages.
struct TFilterOperand {
    enum Kind { Field, Number, Text };
    Kind kind = Text;
    int field = -1;
    bool numericField = false;
    double number = 0;
    QString text;
};

// Or and And nodes hold two or more children, Not holds exactly one, and only Compare nodes use
// left, op and right.
struct TFilterNode {
    enum Kind { Or, And, Not, Compare };
    enum Op { Eq, Ne, Lt, Gt, Le, Ge };
    Kind kind = Compare;
    std::vector<TFilterNode> children;
    TFilterOperand left;
    TFilterOperand right;
    Op op = Eq;
};

namespace {

// The lexer's list always ends with one End token, which the parser relies on to stop.
struct Token {
    enum Kind { End, Name, Text, Number, Operator, Open, Close, And, Or, Not };
    Kind kind = End;
    QString text;
    int position = 0; // 1-based, for messages
};

QString At(int position) {
    return QStringLiteral(" at position %1").arg(position);
}

// Uses the C locale, so "1.5" parses the same whatever the user's locale; surrounding blanks are
// ignored, so ' 20 ' counts as a number.
bool ParseNumber(const QString& text, double& value) {
    bool ok = false;
    value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok;
}

bool IsNameStart(QChar c) {
    return c.isLetter() || c == '_';
}
bool IsNameChar(QChar c) {
    return c.isLetterOrNumber() || c == '_';
}

// Splits the filter into tokens in one pass. It holds a reference to the text, so it must not
// outlive the string it was given.
class Lexer {
public:
    explicit Lexer(const QString& text)
        : text_(text) {}

    bool Run(std::vector<Token>& tokens, QString& error) {
        while (true) {
            while (pos_ < text_.size() && text_[pos_].isSpace())
                ++pos_;
            Token token;
            // Recorded before the token is read, so messages point at its first character, counted
            // from 1.
            token.position = pos_ + 1;
            if (pos_ >= text_.size()) {
                tokens.push_back(token);
                return true;
            }
            if (!Next(token, error))
                return false;
            tokens.push_back(token);
        }
    }

private:
    bool Next(Token& token, QString& error) {
        const QChar c = text_[pos_];
        if (c == '(' || c == ')') {
            token.kind = c == '(' ? Token::Open : Token::Close;
            token.text = c;
            ++pos_;
            return true;
        }
        if (c == '\'')
            return Quoted(token, error);
        if (c == '[')
            return Bracketed(token, error);
        // A sign or dot starts a number only when a digit or dot follows. In "Service=-5" the "-5"
        // is one number, while a lone "-" reaches the operator check and is rejected as an
        // unexpected character.
        if (c.isDigit() || ((c == '-' || c == '+' || c == '.') && pos_ + 1 < text_.size() &&
                            (text_[pos_ + 1].isDigit() || text_[pos_ + 1] == '.'))) {
            NumberToken(token);
            return true;
        }
        if (IsNameStart(c)) {
            Word(token);
            return true;
        }
        if (Operator(token))
            return true;
        error = QStringLiteral("Unexpected character \"%1\"").arg(c) + At(token.position) + '.';
        return false;
    }

    bool Quoted(Token& token, QString& error) {
        token.kind = Token::Text;
        for (++pos_; pos_ < text_.size(); ++pos_) {
            if (text_[pos_] != '\'') {
                token.text += text_[pos_];
                continue;
            }
            // A doubled quote inside the text stands for one quote: 'it''s' gives it's, and the
            // scan goes on.
            if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
                token.text += '\'';
                ++pos_;
                continue;
            }
            ++pos_;
            return true;
        }
        error = QStringLiteral("The text") + At(token.position) + QStringLiteral(" has no closing quote.");
        return false;
    }

    // Everything up to the next "]" is a column name, trimmed. So "[ Zip Code ]" names Zip Code,
    // and "[and]" names a column rather than the keyword.
    bool Bracketed(Token& token, QString& error) {
        const int close = text_.indexOf(']', pos_ + 1);
        if (close < 0) {
            error = QStringLiteral("The column name") + At(token.position) +
                    QStringLiteral(" has no closing \"]\".");
            return false;
        }
        token.kind = Token::Name;
        token.text = text_.mid(pos_ + 1, close - pos_ - 1).trimmed();
        pos_ = close + 1;
        return true;
    }

    // Takes digits and dots without checking their shape, so "1.2.3" becomes one token that
    // Operand later rejects as not a number.
    void NumberToken(Token& token) {
        const int start = pos_;
        if (text_[pos_] == '-' || text_[pos_] == '+')
            ++pos_;
        while (pos_ < text_.size() && (text_[pos_].isDigit() || text_[pos_] == '.'))
            ++pos_;
        token.kind = Token::Number;
        token.text = text_.mid(start, pos_ - start);
    }

    // Keywords are recognised in any case ("AND", "Or"); every other word is a column name.
    void Word(Token& token) {
        const int start = pos_;
        while (pos_ < text_.size() && IsNameChar(text_[pos_]))
            ++pos_;
        token.text = text_.mid(start, pos_ - start);
        const QString word = token.text.toLower();
        token.kind = word == "and"   ? Token::And
                     : word == "or"  ? Token::Or
                     : word == "not" ? Token::Not
                                     : Token::Name;
    }

    bool Operator(Token& token) {
        // Two-character operators are tried first, so "<=" is not read as "<" followed by "=".
        static const char* const operators[] = {"<>", "<=", ">=", "!=", "=", "<", ">"};
        for (const char* op : operators) {
            const QString text = QString::fromLatin1(op);
            if (QStringView(text_).mid(pos_).startsWith(text)) {
                token.kind = Token::Operator;
                token.text = text;
                pos_ += text.size();
                return true;
            }
        }
        return false;
    }

    const QString& text_;
    int pos_ = 0;
};

// A recursive-descent parser over the token list; error_ holds the message of the failure that
// stopped it, and Run copies it out.
class Parser {
public:
    Parser(const std::vector<Token>& tokens, const std::vector<TFieldDef>& fields)
        : tokens_(tokens)
        , fields_(fields) {}

    bool Run(TFilterNode& root, QString& error) {
        if (!Expression(root))
            return Fail(error);
        if (Peek().kind != Token::End) {
            error_ = Unexpected(Peek());
            return Fail(error);
        }
        return true;
    }

private:
    bool Fail(QString& error) {
        error = error_;
        return false;
    }

    const Token& Peek() const { return tokens_[index_]; }
    // Never moves past the last token, so taking at the end keeps returning End. This needs the
    // non-empty list that the lexer always produces.
    const Token& Take() { return tokens_[index_ < tokens_.size() - 1 ? index_++ : index_]; }

    static QString Unexpected(const Token& token) {
        if (token.kind == Token::End)
            return QStringLiteral("The filter ends too early") + At(token.position) + '.';
        return QStringLiteral("Unexpected \"%1\"").arg(token.text) + At(token.position) + '.';
    }

    // expression := term {or term}; term := factor {and factor}
    bool Expression(TFilterNode& node) { return Chain(node, Token::Or, TFilterNode::Or); }

    // Or-level chains parse And-level chains as their items, and And-level chains parse factors,
    // so "and" binds tighter: "a=1 or b=2 and c=3" is a=1 or (b=2 and c=3).
    bool Chain(TFilterNode& node, Token::Kind separator, TFilterNode::Kind kind) {
        TFilterNode first;
        if (!(kind == TFilterNode::Or ? Chain(first, Token::And, TFilterNode::And) : Factor(first)))
            return false;
        // A single item is stored as is, so "a=1" yields one Compare node rather than an Or
        // holding an And holding it.
        if (Peek().kind != separator) {
            node = std::move(first);
            return true;
        }
        node.kind = kind;
        node.children.push_back(std::move(first));
        while (Peek().kind == separator) {
            Take();
            TFilterNode next;
            if (!(kind == TFilterNode::Or ? Chain(next, Token::And, TFilterNode::And) : Factor(next)))
                return false;
            node.children.push_back(std::move(next));
        }
        return true;
    }

    // Only "not" and "(" count towards MaxDepth; a long flat chain of "and" is limited by
    // MaxLength alone.
    bool Factor(TFilterNode& node) {
        const Token::Kind kind = Peek().kind;
        if (kind != Token::Not && kind != Token::Open)
            return Comparison(node);
        if (++depth_ > TFilterExpression::MaxDepth) {
            error_ = QStringLiteral("The filter is nested too deeply.");
            return false;
        }
        Take();
        bool ok = false;
        // "not" applies to the next factor only: "not a=1 and b=2" is (not a=1) and b=2.
        if (kind == Token::Not) {
            node.kind = TFilterNode::Not;
            node.children.resize(1);
            ok = Factor(node.children[0]);
        } else {
            // Parentheses add no node of their own; the inner expression fills this node directly.
            ok = Expression(node);
            if (ok && Peek().kind != Token::Close) {
                error_ = QStringLiteral("Missing \")\"") + At(Peek().position) + '.';
                ok = false;
            }
            if (ok)
                Take();
        }
        --depth_;
        return ok;
    }

    bool Comparison(TFilterNode& node) {
        node.kind = TFilterNode::Compare;
        if (!Operand(node.left))
            return false;
        const Token& op = Peek();
        if (op.kind != Token::Operator) {
            error_ = QStringLiteral("Expected a comparison such as = or <>") + At(op.position) + '.';
            return false;
        }
        Take();
        // Anything not matched above is "<>" or "!=", both meaning not equal.
        node.op = op.text == "="    ? TFilterNode::Eq
                  : op.text == "<"  ? TFilterNode::Lt
                  : op.text == ">"  ? TFilterNode::Gt
                  : op.text == "<=" ? TFilterNode::Le
                  : op.text == ">=" ? TFilterNode::Ge
                                    : TFilterNode::Ne;
        // The type check runs only after both sides are read, since either side may be the column.
        return Operand(node.right) && CheckTypes(node, op.position);
    }

    bool Operand(TFilterOperand& operand) {
        // Consumes the token even when it is rejected; the parse stops on the error anyway.
        const Token& token = Take();
        switch (token.kind) {
        case Token::Name: {
            operand.kind = TFilterOperand::Field;
            // Column names match regardless of case, and the first matching field wins.
            operand.field = FieldIndex(token.text);
            if (operand.field < 0) {
                error_ = QStringLiteral("Unknown column \"%1\"").arg(token.text) + At(token.position) + '.';
                return false;
            }
            operand.numericField = fields_[operand.field].IsNumeric();
            operand.text = fields_[operand.field].name;
            return true;
        }
        case Token::Number:
            operand.kind = TFilterOperand::Number;
            operand.text = token.text;
            if (ParseNumber(token.text, operand.number))
                return true;
            error_ = QStringLiteral("\"%1\" is not a number").arg(token.text) + At(token.position) + '.';
            return false;
        case Token::Text:
            operand.kind = TFilterOperand::Text;
            operand.text = token.text;
            return true;
        case Token::End:
            error_ = Unexpected(token);
            return false;
        default:
            error_ =
                QStringLiteral("Expected a column, a number or a quoted text") + At(token.position) + '.';
            return false;
        }
    }

    // A number column compared with a text that cannot be a number is a mistake in the filter.
    bool CheckTypes(const TFilterNode& node, int position) {
        // Checked in both orders, so Service='abc' and 'abc'=Service fail alike for a number
        // column Service, while Service='20' is accepted. Column against column and column against
        // number are not checked here.
        for (const auto& [column, other] :
             {std::pair{&node.left, &node.right}, std::pair{&node.right, &node.left}}) {
            double ignored = 0;
            if (column->kind == TFilterOperand::Field && column->numericField &&
                other->kind == TFilterOperand::Text && !ParseNumber(other->text, ignored)) {
                error_ = QStringLiteral("The column \"%1\" holds numbers; '%2' is not a number")
                             .arg(column->text, other->text) +
                         At(position) + '.';
                return false;
            }
        }
        return true;
    }

    int FieldIndex(const QString& name) const {
        for (size_t i = 0; i < fields_.size(); ++i) {
            if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        }
        return -1;
    }

    const std::vector<Token>& tokens_;
    const std::vector<TFieldDef>& fields_;
    size_t index_ = 0;
    int depth_ = 0;
    QString error_;
};

// A comparison side after the row is read: a number, with null marking a missing numeric cell, or
// a text.
struct Value {
    bool null = false;
    bool isNumber = false;
    double number = 0;
    QString text;
};

Value Resolve(const TFilterOperand& operand, const TRecord& record) {
    Value value;
    if (operand.kind == TFilterOperand::Number) {
        value.isNumber = true;
        value.number = operand.number;
    } else if (operand.kind == TFilterOperand::Text) {
        value.text = operand.text;
    } else {
        // A row shorter than the field list reads as a missing value. A missing text cell converts
        // to an empty string, so it compares as ''.
        const QVariant& cell = size_t(operand.field) < record.size() ? record[operand.field] : QVariant();
        if (operand.numericField) {
            value.null = cell.isNull();
            value.isNumber = true;
            value.number = cell.toDouble();
        } else {
            value.text = cell.toString();
        }
    }
    return value;
}

int Order(double a, double b) {
    return a < b ? -1 : a > b ? 1 : 0;
}

// Negative, zero or positive as a sorts before, with or after b.
int CompareValues(const Value& a, const Value& b, Qt::CaseSensitivity cs) {
    if (a.isNumber && b.isNumber)
        return Order(a.number, b.number);
    // For a number against a text, a text that parses as a number is compared numerically, so 20
    // equals '020' and ' 20'.
    if (a.isNumber || b.isNumber) {
        const Value& number = a.isNumber ? a : b;
        const Value& text = a.isNumber ? b : a;
        double converted = 0;
        // The sign keeps the result in a-to-b order whichever side is the number. For a = 'abc'
        // and b = 20, the comparison of 20 with 'abc' is negated.
        const int sign = a.isNumber ? 1 : -1;
        if (ParseNumber(text.text, converted))
            return sign * Order(number.number, converted);
        // Otherwise the number is written with up to 15 significant digits and compared as text,
        // so 20 against 'abc' compares "20" with "abc".
        return sign * QString::number(number.number, 'g', 15).compare(text.text, cs);
    }
    // Text against text compares Unicode values, not locale order, and follows the filter's case
    // setting.
    return a.text.compare(b.text, cs);
}

bool Evaluate(const TFilterNode& node, const TRecord& record, Qt::CaseSensitivity cs) {
    switch (node.kind) {
    case TFilterNode::Or:
        // Or and And stop at the first child that decides the result.
        for (const TFilterNode& child : node.children) {
            if (Evaluate(child, record, cs))
                return true;
        }
        return false;
    case TFilterNode::And:
        for (const TFilterNode& child : node.children) {
            if (!Evaluate(child, record, cs))
                return false;
        }
        return true;
    case TFilterNode::Not:
        return !Evaluate(node.children[0], record, cs);
    case TFilterNode::Compare:
        break;
    }
    const Value left = Resolve(node.left, record);
    const Value right = Resolve(node.right, record);
    // A missing number makes every comparison false, "<>" included. A row with no Service value
    // fails both Service=1 and Service<>1, yet passes "not Service=1".
    if (left.null || right.null)
        return false;
    const int order = CompareValues(left, right, cs);
    switch (node.op) {
    case TFilterNode::Eq:
        return order == 0;
    case TFilterNode::Ne:
        return order != 0;
    case TFilterNode::Lt:
        return order < 0;
    case TFilterNode::Gt:
        return order > 0;
    case TFilterNode::Le:
        return order <= 0;
    case TFilterNode::Ge:
        return order >= 0;
    }
    return false;
}

} // namespace

bool TFilterExpression::Compile(const QString& text, const std::vector<TFieldDef>& fields,
                                bool caseInsensitive, QString* error) {
    QString message;
    std::shared_ptr<TFilterNode> root;
    // Checked before lexing, so an overlong text is refused without being scanned.
    if (text.size() > MaxLength) {
        message = QStringLiteral("The filter is longer than %1 characters.").arg(MaxLength);
    } else if (!text.trimmed().isEmpty()) {
        std::vector<Token> tokens;
        root = std::make_shared<TFilterNode>();
        // Every lexer and parser failure sets a non-empty message, and the test below uses that
        // message to detect failure.
        if (!Lexer(text).Run(tokens, message) || !Parser(tokens, fields).Run(*root, message))
            root.reset();
    }
    if (!message.isEmpty()) {
        if (error)
            *error = message;
        return false;
    }
    // Reached only on success, so a failed compile keeps the previous tree and case setting.
    // Copies of an expression share the tree, which is never changed after this point.
    root_ = std::move(root);
    // The case setting governs only text comparisons; column names match without regard to case
    // either way.
    caseInsensitive_ = caseInsensitive;
    return true;
}

bool TFilterExpression::AcceptsAll() const {
    return !root_;
}

// With no tree every row matches; otherwise the tree is evaluated against the row's values in
// field order.
bool TFilterExpression::Matches(const TRecord& record) const {
    return !root_ || Evaluate(*root_, record, caseInsensitive_ ? Qt::CaseInsensitive : Qt::CaseSensitive);
}
