// SPDX-License-Identifier: MIT
// The manual pages' readers and writer on small sources shaped like the public headers and the
// panel-file reference: what a page shows of each construct, and what it leaves out.
#include <gtest/gtest.h>

#include <string>

#include "document.h"
#include "header_reader.h"
#include "markdown_reader.h"
#include "roff_writer.h"

namespace {

using manpages::Block;
using manpages::BlockKind;
using manpages::Document;

// The document's text in a form a test reads: one line a block, the kind first, fonts as <b>,
// <i> and </>.
std::string outline(const Document &doc, const std::string &indent = "") {
    // Two passes: the block tree is flattened first, then every font marker in it is replaced,
    // including those in terms, lines and children.
    std::string out;
    for (const Block &b : doc) {
        // Indexed by BlockKind's integer value, so this order must follow the enum's for the
        // labels to be right.
        static const char *const kNames[] = {"heading", "para", "bullet", "literal",
                                             "code",    "term", "decl"};
        out += indent + kNames[static_cast<int>(b.kind)];
        if (!b.term.empty()) out += " [" + b.term + "]";
        for (const std::string &l : b.lines) out += " | " + l;
        out += '\n';
        // Children go one level deeper, two more spaces each, e.g. a declaration's contract shows
        // as "  para | ...".
        out += outline(b.children, indent + "  ");
    }
    // kBold, kItalic and kRoman are single characters in the text; here they become <b>, <i> and
    // </>.
    std::string shown;
    for (char c : out) {
        if (c == manpages::kBold) {
            shown += "<b>";
        } else if (c == manpages::kItalic) {
            shown += "<i>";
        } else if (c == manpages::kRoman) {
            shown += "</>";
        } else {
            shown += c;
        }
    }
    return shown;
}

// The file's first comment loses its "thing.h - " name and becomes the DESCRIPTION paragraph, with
// its first letter made capital; the RTE_API macro is dropped from declarations, a parameter list
// over two lines is joined, a banner comment becomes a section heading and a backtick name turns
// italic.
TEST(HeaderReader, ContractsBecomeDeclarationsUnderTheirSections) {
    const manpages::HeaderPage page = manpages::readHeader(R"(// SPDX-License-Identifier: MIT
/*
 * thing.h - a library of things.
 *
 * Conventions:
 *  - Texts are CP949, and a
 *    list item goes on.
 *  Results follow.
 */
#ifndef THING_H
#define THING_H
#define RTE_API __attribute__((visibility("default")))
#ifdef __cplusplus
extern "C" {
#endif

/* ---- Making things ---------------------------------------------------------------------- */
/* Makes a thing of `size` bytes; returns its handle
   (> 0). */
RTE_API int MakeThing(int size,
                      const char *name);
/* Prose of the section, not a contract: an empty line follows. */

RTE_API void Plain(void);

#ifdef __cplusplus
}
inline int MakeThing(double size) { return MakeThing(static_cast<int>(size), nullptr); }
#endif
#endif
)");
    // The comment followed by an empty line stays section prose instead of becoming Plain's
    // contract, and the C++ overload after the extern block is listed as its own declaration.
    EXPECT_EQ(outline(page.body),
              "heading | DESCRIPTION\n"
              "para | A library of things.\n"
              "para | Conventions:\n"
              "bullet | Texts are CP949, and a list item goes on.\n"
              "para | Results follow.\n"
              "heading | Making things\n"
              "decl | int MakeThing(int size, const char *name);\n"
              "  para | Makes a thing of <i>size</> bytes; returns its handle (> 0).\n"
              "para | Prose of the section, not a contract: an empty line follows.\n"
              "decl | void Plain(void);\n"
              "decl | int MakeThing(double size);\n");
    // MakeThing is declared twice but appears once, in order of first appearance.
    EXPECT_EQ(page.functions, (std::vector<std::string>{"MakeThing", "Plain"}));
}

// Enumerators of a multi-line enum become terms, each with the comment above it or on its line; a
// comment after an empty line opens a group paragraph; a one-line enum and the defines stay code,
// and only the struct member with a comment gets a term.
TEST(HeaderReader, EnumeratorsAndMembersAreListedWithTheirComments) {
    const manpages::HeaderPage page = manpages::readHeader(R"(/* f.h - x. */
/* Results. */
enum {
    OK = 0,
    /* Before the entry. */
    ERR_A = -1,
    ERR_B = -2, /* On its line. */

    /* A group of its own. */
    ERR_C = -3, /* C's own. */
    ERR_D = -4
};
enum { LEFT = 0, RIGHT = 16 };
/* The kinds of a thing.
   Two of them. */
#define KIND_A 1
#define KIND_B 2
/* A record. */
typedef struct Rec_s {
    void *p_data; /* what it holds: `type` says */
    int type;
    int (*Init)(struct Rec_s *p, int num);
} Rec_s;
typedef struct {
    int x;
} Point; /* x only */
)");
    EXPECT_EQ(outline(page.body),
              "heading | DESCRIPTION\n"
              "para | X.\n"
              "para | Results.\n"
              "term [<b>OK = 0</>]\n"
              "term [<b>ERR_A = -1</>]\n"
              "  para | Before the entry.\n"
              "term [<b>ERR_B = -2</>]\n"
              "  para | On its line.\n"
              "para | A group of its own.\n"
              "term [<b>ERR_C = -3</>]\n"
              "  para | C's own.\n"
              "term [<b>ERR_D = -4</>]\n"
              "code | enum { LEFT = 0, RIGHT = 16 };\n"
              "para | The kinds of a thing. Two of them.\n"
              "code | #define KIND_A 1 | #define KIND_B 2\n"
              "para | A record.\n"
              "code | typedef struct Rec_s { |     void *p_data; |     int type; |     int "
              "(*Init)(struct Rec_s *p, int num); | } Rec_s;\n"
              "term [<b>p_data</>]\n"
              "  para | what it holds: <i>type</> says\n"
              "code | typedef struct { |     int x; | } Point;\n"
              "para | x only\n");
    // Enums, defines and typedefs add no function names.
    EXPECT_TRUE(page.functions.empty());
}

// Comment lines indented past the comment's text become a literal block with their relative indent
// kept: "read" sits three columns right of "0", so it keeps three spaces.
TEST(HeaderReader, IndentedCommentLinesAreShownAsWritten) {
    const manpages::HeaderPage page = manpages::readHeader(R"(/* f.h - x. */
/* Modes:
     0  "%04d"     2011
     30 the caller's own,
        read from the buffer.
   After the table. */
void Format(char *str, int mode);
)");
    EXPECT_EQ(outline(page.body),
              "heading | DESCRIPTION\n"
              "para | X.\n"
              "decl | void Format(char *str, int mode);\n"
              "  para | Modes:\n"
              "  literal | 0  \"%04d\"     2011 | 30 the caller's own, |    read from the buffer.\n"
              "  para | After the table.\n");
}

// The top "#" heading becomes DESCRIPTION; code spans turn bold even across a line break, a link
// keeps only its text, and a table row becomes a term named by its first cell with one "header:
// value" paragraph per non-empty cell, an escaped pipe shown plainly.
TEST(MarkdownReader, TablesBecomeEntriesAndMarkupSpansLines) {
    const Document doc = manpages::readMarkdown(R"(# Panel files

Loaded with `LoadPanel` from **embedded** files; an item is `{"separator":
true}` ([more](other.md)).

## Keys

| `kind` | style | other keys |
|---|---|---|
| `led` | 9105 | |
| `timer` | 490 | `interval` \| `enabled` |

- one item
  goes on
1. numbered

```json
{ "id": 1 }
```
)");
    // A numbered item carries its number "1." as its term, and the fence's language name is
    // dropped.
    EXPECT_EQ(outline(doc),
              "heading | DESCRIPTION\n"
              "para | Loaded with <b>LoadPanel</> from <b>embedded</> files; an item is "
              "<b>{\"separator\": true}</> (more).\n"
              "heading | Keys\n"
              "term [<b>led</>]\n"
              "  para | style: 9105\n"
              "term [<b>timer</>]\n"
              "  para | style: 490\n"
              "  para | other keys: <b>interval</> | <b>enabled</>\n"
              "bullet | one item goes on\n"
              "bullet [1.] | numbered\n"
              "code | { \"id\": 1 }\n");
}

// A leading "." or "'" gets \&, a backslash becomes \e, hyphens are escaped in words that start
// with one but not in "run-time", and leading blanks go.
TEST(RoffWriter, EscapesWhatRoffWouldReadAsMarkup) {
    struct Case {
        std::string prose;
        std::string roff;
    };
    const Case cases[] = {
        {".pnl files", "\\&.pnl files"},
        {"'quoted' first", "\\&'quoted' first"},
        {"a \\n in text", "a \\en in text"},
        {"-9 and -fexec-charset and run-time", "\\-9 and \\-fexec\\-charset and run-time"},
        {std::string("a ") + manpages::kBold + "don't-panic" + manpages::kRoman,
         "a \\fBdon\\(aqt\\-panic\\fR"},
        {"   leading blanks", "leading blanks"},
    };
    // The prose is streamed into the failure message to tell the cases apart.
    for (const Case &c : cases) EXPECT_EQ(manpages::roffText(c.prose), c.roff) << c.prose;
}

TEST(RoffWriter, DeclarationsHeadTheirIndentedContract) {
    Document doc;
    // The brace order follows Block's members; the 2 makes this heading a subsection, written as
    // .SS.
    doc.push_back({BlockKind::Heading, 2, {}, {"Panels"}, {}, false});
    Block decl{BlockKind::Declaration, 0, {}, {"int LoadPanel(int parent);"}, {}, false};
    decl.children.push_back({BlockKind::Paragraph, 0, {}, {"Builds a panel."}, {}, false});
    decl.children.push_back({BlockKind::Literal, 0, {}, {"0  -1", ".x"}, {}, false});
    doc.push_back(decl);
    // The declaration is written in bold under .PP and its contract indented by .RS 4; the literal
    // child gets its own .RS 2 with .nf/.fi, and inside it "-1" and ".x" are still escaped.
    EXPECT_EQ(manpages::writeRoff(doc),
              ".SS \"Panels\"\n"
              ".PP\n"
              "\\fBint LoadPanel(int parent);\\fR\n"
              ".RS 4\n"
              "Builds a panel.\n"
              ".PP\n"
              ".RS 2\n"
              ".nf\n"
              "0  \\-1\n"
              "\\&.x\n"
              ".fi\n"
              ".RE\n"
              ".RE\n");
}

}  // namespace
