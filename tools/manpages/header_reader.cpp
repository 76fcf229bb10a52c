// SPDX-License-Identifier: MIT
#include "header_reader.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "c_scanner.h"
#include "comment_text.h"
#include "inline_markup.h"

namespace manpages {
namespace {

using Statement = std::vector<Segment>;

// Turns the scanner's segments of a public C header into a page body and its function names in one
// pass of HeaderReader::run. Code characters gather in current_ until a ';' at brace depth 0, or
// the brace closing a function body, ends the statement; a block comment waits in pending_ and
// describes the statements directly after it, which together form item_. A blank line, a section
// marker or another comment ends the item, and endItem renders it: prototypes as Declaration
// blocks, other declarations as Code, and commented enum and struct members as Term lists via
// entriesOf and entryTerms.
bool isIdentChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// White space runs as one blank, none at either end and none just inside parentheses.
std::string collapsed(std::string_view s) {
    std::string out;
    bool space = false;
    for (char c : s) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            // A blank is owed only once something is written, so leading white space vanishes, and
            // trailing white space never gets its blank: "int  f( int a )\n" becomes "int f(int
            // a)".
            space = !out.empty();
            continue;
        }
        if (space && c != ')' && out.back() != '(') out += ' ';
        space = false;
        out += c;
    }
    return out;
}

// Comment and Blank segments are left out; Code and Directive text is joined as written, line
// breaks included, which codeLines splits on and collapsed flattens.
std::string codeText(const Statement &st) {
    std::string text;
    for (const Segment &seg : st) {
        if (seg.kind == Segment::Kind::Code || seg.kind == Segment::Kind::Directive) {
            text += seg.text;
        }
    }
    return text;
}

// The statement's code as written, its comments and the lines they leave empty taken out.
std::vector<std::string> codeLines(const Statement &st) {
    std::vector<std::string> lines;
    std::string line;
    // Ends a line with its trailing white space cut; a line left empty, such as one that held only
    // a comment, is dropped.
    const auto finish = [&] {
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) {
            line.pop_back();
        }
        if (!line.empty()) lines.push_back(line);
        line.clear();
    };
    for (char c : codeText(st)) {
        if (c == '\n') {
            finish();
        } else {
            line += c;
        }
    }
    finish();
    return lines;
}

// The identifier at the very start of s; empty when s starts with anything else, so "#define X"
// yields an empty word.
std::string firstWord(std::string_view s) {
    size_t end = 0;
    while (end < s.size() && isIdentChar(s[end])) ++end;
    return std::string(s.substr(0, end));
}

// Used on collapsed code: directives, typedefs and enum, struct or union declarations are never
// functions; any other statement holding a '(' is one.
bool isFunction(const std::string &code) {
    const std::string word = firstWord(code);
    if (code.starts_with('#') || word == "typedef" || word == "enum" || word == "struct" ||
        word == "union") {
        return false;
    }
    return code.find('(') != std::string::npos;
}

// "int Name(args);" from a prototype or an inline definition, without the words that do not
// concern a caller (the export attribute, storage classes).
std::string signature(std::string code) {
    // An inline definition keeps only its head, collapsed, with ';' in place of the body.
    if (const size_t body = code.find('{'); body != std::string::npos) {
        code = collapsed(code.substr(0, body)) + ";";
    }
    for (std::string_view word : {"RTE_API ", "extern ", "static ", "inline "}) {
        for (size_t at = code.find(word); at != std::string::npos; at = code.find(word, at)) {
            // A word counts only at the start or after a blank or '>', so "RTE_API " inside
            // "MY_RTE_API " is stepped over; "static inline int f(void);" becomes "int f(void);".
            if (at > 0 && code[at - 1] != ' ' && code[at - 1] != '>') {
                ++at;
                continue;
            }
            // Erasing leaves at where the next search must begin, so a word that appears again is
            // removed too.
            code.erase(at, word.size());
        }
    }
    return code;
}

// The identifier just before the first '(', blanks between them skipped: "int rte_init (void);"
// gives "rte_init"; empty when there is no '('.
std::string functionName(const std::string &signature) {
    size_t end = signature.find('(');
    if (end == std::string::npos) return {};
    while (end > 0 && signature[end - 1] == ' ') --end;
    size_t start = end;
    while (start > 0 && isIdentChar(signature[start - 1])) --start;
    return signature.substr(start, end - start);
}

// The name a struct member is listed under: a function pointer's name, else the last declarator.
std::string memberName(const std::string &code) {
    // A function pointer member such as "void (*on_exit)(int)" is listed as "on_exit".
    if (const size_t star = code.find("(*"); star != std::string::npos) {
        return code.substr(star + 2, code.find(')', star) - star - 2);
    }
    // Otherwise array bounds and trailing non-identifier characters are cut and the last
    // identifier kept: "char name[16]" gives "name", "int a, b" gives "b".
    std::string name = code.substr(0, code.find('['));
    while (!name.empty() && !isIdentChar(name.back())) name.pop_back();
    size_t start = name.size();
    while (start > 0 && isIdentChar(name[start - 1])) --start;
    return name.substr(start);
}

std::string bold(std::string_view s) {
    return kBold + std::string(s) + kRoman;
}

template <typename T>
void append(std::vector<T> &to, std::vector<T> from) {
    for (T &b : from) to.push_back(std::move(b));
}

Document blocksOf(const Segment &comment) {
    return commentBlocks(comment.text, comment.column);
}

// What stands between the statement's outermost braces.
Statement braceBody(const Statement &st) {
    // Non-code segments count only once the first '{' has been seen; code text outside the braces
    // is dropped.
    Statement body;
    int depth = 0;
    for (const Segment &seg : st) {
        if (seg.kind != Segment::Kind::Code) {
            if (depth > 0) body.push_back(seg);
            continue;
        }
        std::string piece;
        for (char c : seg.text) {
            // The outermost braces themselves are left out; inner ones, as of a nested struct,
            // stay in the text.
            if (c == '{' && depth++ == 0) continue;
            if (c == '}' && --depth == 0) break;
            if (depth > 0) piece += c;
        }
        if (!piece.empty()) body.push_back({Segment::Kind::Code, piece, 0, false});
        // Stops once the outermost brace closes, so a declarator after it, as in "} name;", is not
        // part of the body.
        if (depth == 0 && !body.empty()) break;
    }
    return body;
}

bool hasComments(const Statement &st) {
    return std::any_of(st.begin(), st.end(),
                       [](const Segment &s) { return s.kind == Segment::Kind::Comment; });
}

// The enumerators or members of a body and their comments: a comment on the line of an entry
// is its description, one on the lines before it too, unless the entry has both: then the one
// before heads a group. A comment followed by an empty line is prose.
struct Entry {
    std::string code;
    std::optional<Segment> before;
    std::optional<Segment> after;
};

std::vector<Entry> entriesOf(const Statement &body, char separator) {
    std::vector<Entry> entries;
    Entry current;
    int parens = 0;
    const auto blank = [](const std::string &s) { return collapsed(s).empty(); };
    // A comment with no code after it yet, once an empty line or another comment follows, becomes
    // an entry with no code, which entryTerms prints as prose.
    const auto proseOnly = [&] {
        if (current.before && blank(current.code)) {
            entries.push_back({{}, current.before, {}});
            current.before.reset();
        }
    };
    for (const Segment &seg : body) {
        switch (seg.kind) {
            case Segment::Kind::Code:
                for (char c : seg.text) {
                    if (c == '(') ++parens;
                    if (c == ')') --parens;
                    // Only separators outside parentheses count, so in "A = F(1, 2)," or a
                    // function pointer's parameter list the inner comma does not split the entry.
                    if (c == separator && parens == 0) {
                        // An empty stretch, as after a last enumerator's trailing comma, adds no
                        // entry.
                        if (!blank(current.code)) entries.push_back(std::move(current));
                        current = {};
                    } else {
                        current.code += c;
                    }
                }
                break;
            case Segment::Kind::Comment:
                if (seg.trailing && !blank(current.code)) {
                    current.after = seg;
                } else if (seg.trailing && !entries.empty()) {
                    entries.back().after = seg;
                } else {
                    proseOnly();
                    current.before = seg;
                }
                break;
            case Segment::Kind::Blank:
                proseOnly();
                break;
            case Segment::Kind::Directive:
                break;
        }
    }
    // The last enumerator needs no separator after it, so its code may still be waiting here.
    if (!blank(current.code)) {
        entries.push_back(std::move(current));
    } else {
        proseOnly();
    }
    return entries;
}

Document entryTerms(const Statement &st, bool members) {
    Document out;
    for (const Entry &e : entriesOf(braceBody(st), members ? ';' : ',')) {
        // A prose entry becomes its comment's own blocks.
        if (e.code.empty() || collapsed(e.code).empty()) {
            if (e.before) append(out, blocksOf(*e.before));
            continue;
        }
        // With both comments, the one before heads a group and is printed first; the one on the
        // line describes the term.
        if (e.before && e.after) append(out, blocksOf(*e.before));
        const std::optional<Segment> &description = e.after ? e.after : e.before;
        // A member without a comment is shown by the code above the list alone.
        if (members && !description) continue;
        Block term{BlockKind::Term, 0, {}, {}, {}, false};
        // A member is listed by its name, an enumerator by its whole code, e.g. "MODE_FAST = 2",
        // in bold.
        term.term = bold(members ? memberName(collapsed(e.code)) : collapsed(e.code));
        if (description) term.children = blocksOf(*description);
        out.push_back(std::move(term));
    }
    return out;
}

// Comments addressed to tools, not readers: formatter and checker switches.
bool isToolDirective(std::string_view comment) {
    comment.remove_prefix(2);
    const size_t start = comment.find_first_not_of(" \t");
    if (start == std::string_view::npos) return false;
    comment.remove_prefix(start);
    return comment.starts_with("clang-format") || comment.starts_with("NOLINT");
}

bool isSectionMarker(std::string_view comment, std::string &title) {
    if (!comment.starts_with("/* ----") || !comment.ends_with("*/")) return false;
    std::string_view inner = comment.substr(2, comment.size() - 4);
    const size_t start = inner.find_first_not_of("- ");
    const size_t end = inner.find_last_not_of("- ");
    if (start == std::string_view::npos) return false;
    title = std::string(inner.substr(start, end - start + 1));
    return true;
}

// "rte.h - the run-time engine: ..." reads on a page as "The run-time engine: ...".
void dropFileName(Document &intro) {
    if (intro.empty() || intro.front().lines.empty()) return;
    std::string &first = intro.front().lines.front();
    const size_t dash = first.find(".h - ");
    // The file name must be the first word: no blank may come before ".h - ".
    if (dash == std::string::npos || first.find(' ') < dash) return;
    // 5 is the length of ".h - "; the text after it is then capitalised in place.
    first.erase(0, dash + 5);
    if (!first.empty())
        first[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(first[0])));
}

// Its state is never reset, and readHeader uses a fresh reader for each header.
class HeaderReader {
public:
    HeaderPage run(const std::vector<Segment> &segments) {
        // The body opens with its DESCRIPTION section, which the file comment fills.
        page_.body.push_back({BlockKind::Heading, 1, {}, {"DESCRIPTION"}, {}, false});
        for (const Segment &seg : segments) {
            switch (seg.kind) {
                case Segment::Kind::Blank:
                    // A blank line inside a statement stays in it, where entriesOf takes it to end
                    // a group comment; between statements it ends the item, and a comment still
                    // pending becomes prose.
                    if (!current_.empty()) {
                        current_.push_back(seg);
                    } else {
                        endItem();
                    }
                    break;
                case Segment::Kind::Directive:
                    // A #define joins the page only when a comment awaits it or it directly
                    // follows the item's statements, and is a statement of its own; other
                    // directives, like the include guard, are dropped.
                    if (current_.empty() && documentedDefine(seg.text)) {
                        beginStatement();
                        item_.statements.push_back({seg});
                    }
                    break;
                case Segment::Kind::Comment:
                    comment(seg);
                    break;
                case Segment::Kind::Code:
                    code(seg.text);
                    break;
            }
        }
        // A statement cut off by the end of the text is still kept.
        if (!current_.empty()) endStatement();
        endItem();
        return std::move(page_);
    }

private:
    struct Item {
        std::optional<Segment> description;
        std::vector<Statement> statements;
        std::vector<Segment> after;  // comments on the line of its last statement
    };

    bool documentedDefine(const std::string &directive) {
        std::string_view d = directive;
        // Blanks between '#' and "define" are allowed, so "#  define X" counts.
        d.remove_prefix(d.find('#') + 1);
        d.remove_prefix(std::min(d.size(), d.find_first_not_of(' ')));
        if (!d.starts_with("define ")) return false;
        return pending_.has_value() || !item_.statements.empty();
    }

    void comment(const Segment &seg) {
        // Comments inside a statement stay with it for entriesOf.
        if (!current_.empty()) {
            current_.push_back(seg);
            return;
        }
        // Line comments are notes to the source's reader (the licence tag, the name a closing
        // brace ends); contracts are block comments.
        if (seg.text.starts_with("//") || isToolDirective(seg.text)) return;
        // The first block comment that is no tool directive is the file comment, whatever follows
        // it.
        if (!introDone_) {
            introDone_ = true;
            Document intro = blocksOf(seg);
            dropFileName(intro);
            append(page_.body, std::move(intro));
            return;
        }
        std::string title;
        if (isSectionMarker(seg.text, title)) {
            endItem();
            page_.body.push_back(
                {BlockKind::Heading, 2, {}, {markCodeSpans(title, kItalic)}, {}, false});
            return;
        }
        if (seg.trailing && !item_.statements.empty()) {
            item_.after.push_back(seg);
            return;
        }
        // A new comment ends the item: a comment still pending becomes prose, and this one waits
        // for the code after it.
        endItem();
        pending_ = seg;
    }

    void code(std::string_view text) {
        for (char c : text) {
            if (current_.empty() && std::isspace(static_cast<unsigned char>(c))) continue;
            if (c == '}' && depth_ == 0 && current_.empty()) continue;  // end of a scope

            // The first character of a statement takes any pending comment as its item's
            // description.
            if (current_.empty()) beginStatement();
            // A new Code segment after a comment or blank line inside the statement keeps the
            // segments in order for braceBody.
            if (current_.empty() || current_.back().kind != Segment::Kind::Code) {
                current_.push_back({Segment::Kind::Code, {}, 0, false});
            }
            current_.back().text += c;
            if (c == '{') {
                if (depth_ == 0) {
                    const std::string head = collapsed(codeText(current_));
                    // A linkage block or a namespace only scopes what it holds: its
                    // declarations are read as if they stood outside it.
                    if (head.starts_with("extern \"") || head.starts_with("namespace")) {
                        // The head is dropped and depth_ stays 0, so what the block holds is read
                        // as top-level statements and its closing brace is skipped above.
                        current_.clear();
                        continue;
                    }
                    // Only at the outermost brace is it decided whether the statement ends at its
                    // closing brace (a function body) or at a later ';' (struct s { ... } x;).
                    functionBody_ = isFunction(head);
                }
                ++depth_;
            } else if (c == '}') {
                if (--depth_ == 0 && functionBody_) endStatement();
            } else if (c == ';' && depth_ == 0) {
                endStatement();
            }
        }
    }

    // Without a pending comment a statement joins the current item, so declarations that follow
    // each other share one description. The pending comment is moved out first, since endItem
    // would print it as prose.
    void beginStatement() {
        if (!pending_) return;
        std::optional<Segment> description = std::move(pending_);
        pending_.reset();
        endItem();
        item_.description = std::move(description);
    }

    void endStatement() {
        item_.statements.push_back(std::move(current_));
        current_.clear();
        functionBody_ = false;
    }

    // Emits the finished item, or its lone description as prose; a comment still pending here
    // never reached code and follows as prose.
    void endItem() {
        if (!item_.statements.empty()) {
            append(page_.body, render(item_));
        } else if (item_.description) {
            append(page_.body, blocksOf(*item_.description));
        }
        item_ = {};
        if (pending_) append(page_.body, blocksOf(*pending_));
        pending_.reset();
    }

    Document render(const Item &item) {
        Document description;
        if (item.description) description = blocksOf(*item.description);
        Document after;
        for (const Segment &c : item.after) append(after, blocksOf(c));

        // When every statement is a function they form one Declaration: all prototypes, then the
        // description and the trailing comments indented below.
        const bool functions =
            std::all_of(item.statements.begin(), item.statements.end(),
                        [](const Statement &st) { return isFunction(collapsed(codeText(st))); });
        if (functions) {
            Block decl{BlockKind::Declaration, 0, {}, {}, std::move(description), false};
            append(decl.children, std::move(after));
            for (const Statement &st : item.statements) decl.lines.push_back(declare(st));
            return {std::move(decl)};
        }
        // A mixed item prints its description first, then each statement in turn.
        Document out = std::move(description);
        for (const Statement &st : item.statements) {
            const std::string code = collapsed(codeText(st));
            // A typedef of an aggregate is judged by the word after "typedef ".
            const std::string word =
                firstWord(code.starts_with("typedef ") ? code.substr(8) : code);
            if (isFunction(code)) {
                out.push_back({BlockKind::Declaration, 0, {}, {declare(st)}, {}, false});
                continue;
            }
            const bool aggregate = (word == "enum" || word == "struct" || word == "union") &&
                                   code.find('{') != std::string::npos;
            // A commented enum is shown only as its list, since every enumerator is listed; a
            // struct or union keeps its code, as members without a comment are left out of the
            // list.
            if (!aggregate || word != "enum" || !hasComments(st)) {
                // Declarations that follow each other without a comment are one piece of code.
                if (out.empty() || out.back().kind != BlockKind::Code) {
                    out.push_back({BlockKind::Code, 0, {}, {}, {}, false});
                }
                append(out.back().lines, codeLines(st));
            }
            // An enum is split into enumerators at ',', anything else into members at ';'.
            if (aggregate && hasComments(st)) append(out, entryTerms(st, word != "enum"));
        }
        append(out, std::move(after));
        return out;
    }

    // The name is recorded only at its first prototype, keeping page_.functions in header order
    // without duplicates.
    std::string declare(const Statement &st) {
        std::string sig = signature(collapsed(codeText(st)));
        std::string name = functionName(sig);
        if (!name.empty() && std::find(page_.functions.begin(), page_.functions.end(), name) ==
                                 page_.functions.end()) {
            page_.functions.push_back(std::move(name));
        }
        return sig;
    }

    HeaderPage page_;
    // Set by the first block comment, which becomes the page's introduction.
    bool introDone_ = false;
    std::optional<Segment> pending_;  // a comment that waits for what follows it
    Item item_;
    Statement current_;  // the statement being read
    // Brace depth inside the statement being read; linkage and namespace braces are not counted.
    int depth_ = 0;
    // Set when the statement's outermost '{' opens a function body, so its '}' ends the statement.
    bool functionBody_ = false;
};

}  // namespace

HeaderPage readHeader(std::string_view text) {
    return HeaderReader().run(scanHeader(text));
}

}  // namespace manpages
