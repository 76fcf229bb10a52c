// SPDX-License-Identifier: MIT
// metafonts.cpp - named fonts for text measurement (CreateMetaFont) and the pixel size of a
// one-line text in such a font (GetTextDisplaySize).
//
// A metafont is kept as its defining values, so it can be defined before (or without) a display;
// the Qt font and its metrics are built on first measurement and kept until the name is
// redefined with different values. Callers that redefine the same font before every measurement
// (the input-method placement does, ten times a second) therefore pay for the metrics only once.
//
// Point sizes become pixels exactly as for a widget's font: QFontMetrics without a paint device
// uses the screen's logical resolution, the one Qt uses when a control draws with the same font.
//
// Widths are remembered per metafont. Shaping a line costs Qt tens of microseconds (over a
// hundred for text that switches often between Hangul and Latin), and callers measure the same
// few texts again and again: the input-method placement re-measures the caret's text and every
// line of a text box ten times a second while nothing changes.
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "rte.h"
#include "toolkit/application.h"
#include "toolkit/codepage.h"

namespace {

struct FontDefinition {
    std::string typeface;  // CP949; empty: the application's default family
    int pointSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;

    bool operator==(const FontDefinition &) const = default;
};

// Enough for every line of a large text box; past it the remembered widths start over.
constexpr std::size_t kRememberedWidths = 1024;

struct MetaFont {
    FontDefinition definition;
    std::optional<QFontMetrics> metrics;          // built on first measurement
    std::unordered_map<std::string, int> widths;  // by CP949 text, for these metrics

    void forgetMetrics() {
        metrics.reset();
        widths.clear();
    }
    int width(std::string_view text) {
        std::string key(text);
        if (auto known = widths.find(key); known != widths.end()) return known->second;
        if (widths.size() >= kRememberedWidths) widths.clear();
        const int w = metrics->horizontalAdvance(rte::fromCp949(text));
        widths.emplace(std::move(key), w);
        return w;
    }
};

// Keyed by the CP949 bytes of the name: names compare exactly, case included.
std::map<std::string, MetaFont, std::less<>> &metaFonts() {
    static std::map<std::string, MetaFont, std::less<>> fonts;
    return fonts;
}

// Metrics belong to the toolkit instance that built them: when it ends (CloseRTE), they go too.
void forgetMetricsWhenToolkitEnds(QApplication *app) {
    static QApplication *watched = nullptr;
    if (app == watched) return;
    watched = app;
    QObject::connect(app, &QObject::destroyed, [] {
        for (auto &entry : metaFonts()) entry.second.forgetMetrics();
        watched = nullptr;
    });
}

QFont makeFont(const FontDefinition &d) {
    QFont font;  // the application's font: its family is the fallback for an empty typeface
    if (!d.typeface.empty()) font.setFamily(rte::fromCp949(d.typeface));
    font.setPointSize(d.pointSize);
    font.setBold(d.bold);
    font.setItalic(d.italic);
    font.setUnderline(d.underline);
    font.setStrikeOut(d.strikeout);
    return font;
}

}  // namespace

extern "C" {

// A point size of 0 or less, or an empty name, is refused and leaves any earlier definition of
// that name in force.
RTE_API int CreateMetaFont(const char *metaFontName, const char *typefaceName, int pointSize,
                           int bold, int italics, int underline, int strikeout) {
    if (metaFontName == nullptr || *metaFontName == '\0' || pointSize <= 0)
        return RTE_ERR_INVALID_ARGUMENT;
    FontDefinition definition{typefaceName ? typefaceName : "",
                              pointSize,
                              bold != 0,
                              italics != 0,
                              underline != 0,
                              strikeout != 0};
    MetaFont &font = metaFonts()[metaFontName];
    if (font.definition != definition) {
        font.definition = std::move(definition);
        font.forgetMetrics();
    }
    return RTE_SUCCESS;
}

// Height is the font's line height (ascent + descent), the same for every text; width is the
// advance of the whole text, which is where a caret after its last character stands.
RTE_API int GetTextDisplaySize(const char *text, const char *metaFontName, int *height,
                               int *width) {
    if (text == nullptr || metaFontName == nullptr) return RTE_ERR_INVALID_ARGUMENT;
    auto found = metaFonts().find(std::string_view(metaFontName));
    if (found == metaFonts().end()) return RTE_ERR_INVALID_ARGUMENT;
    if (!rte::hasDisplay()) return RTE_ERR_NO_DISPLAY;  // fonts need the toolkit
    MetaFont &font = found->second;
    if (!font.metrics) {
        forgetMetricsWhenToolkitEnds(rte::application());
        font.metrics.emplace(makeFont(font.definition));
    }
    if (height) *height = font.metrics->height();
    if (width) *width = font.width(text);
    return RTE_SUCCESS;
}

}  // extern "C"
