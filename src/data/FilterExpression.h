// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/FieldDef.h"

#include <QString>
#include <memory>
#include <vector>

// A row filter compiled against a table's fields, for example
//   Service=1 and Region='National' and Country='US'
//   USPS = 20
//   (Region = 'Local' or Region = 'Regional') and not State <> 'TX'
// Grammar: expression := term {or term}; term := factor {and factor};
// factor := not factor | ( expression ) | operand operator operand;
// operand := field name | [field name] | 'text' (a quote doubled inside) | number;
// operator := = | <> | != | < | > | <= | >=. Keywords and field names ignore case.
//
// A comparison between a number and a text compares numerically when the text is a number, so the text
// column USPS matches "USPS = 20". A missing integer matches nothing; a missing text counts as ''.
class TFilterExpression {
public:
    // Accepts every row.
    TFilterExpression() = default;

    // Replaces this expression by the compiled text. On a malformed text it returns false, leaves this
    // expression as it was and puts a message for the user in error. An empty text accepts every row.
    bool Compile(const QString& text, const std::vector<TFieldDef>& fields, bool caseInsensitive,
                 QString* error = nullptr);

    bool AcceptsAll() const;
    bool Matches(const TRecord& record) const;

    // Longest text and deepest nesting a filter may have.
    static constexpr int MaxLength = 4096;
    static constexpr int MaxDepth = 64;

private:
    std::shared_ptr<const struct TFilterNode> root_;
    bool caseInsensitive_ = false;
};
