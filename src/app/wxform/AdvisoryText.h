// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Advisory texts arrive with hard line breaks at about 69 columns. For the memo, each paragraph becomes one
// line that the memo wraps to its own width. A paragraph starts after a blank line, at a "* " bullet and at a
// "..." heading; blank lines are kept, and so are the product's "&&" and "$$" separator lines. Printing and
// mail use the text as received.
QString ReflowParagraphs(const QString& text);
