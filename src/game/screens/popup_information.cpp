/*
 * Shows the news page: a scrolling change log on the left, the current version and the logo on the
 * right. The page is built at once and the log stays empty until the server answers. showVersion
 * then picks the lines for the player's language and stacks them, each call of showLogLine
 * returning the bottom from which the next line starts.
 */
#include "game/app/screen.hpp"
#include "game/screens/menu_scenes.hpp"
#include "game/ui/dialog.hpp"
#include "platform/widgets.hpp"

namespace tarkon {
namespace {

constexpr double kSideColumn = 150;
constexpr double kPadding = 8;
constexpr double kIndent = 12;
constexpr double kLineGap = 2;
constexpr double kHeadingGap = 7;

// Cuts the mark off the caller's view when it is there, so calls can be chained. An empty line
// gives false and stays as it is.
bool takeMark(std::string_view& line, char mark) {
    if (!line.starts_with(mark)) return false;
    line.remove_prefix(1);
    return true;
}

/// "*" begins a heading and "-" a bullet; a line that begins with both is a bullet with both marks. Returns its bottom.
double showLogLine(const Group& list, std::string_view line, Point at, double right) {
    // The star is looked for first, so "*-" yields both marks, while "-*" is a plain bullet whose
    // text begins with the star.
    const bool starred = takeMark(line, '*');
    const bool bullet = takeMark(line, '-');
    const bool heading = starred && !bullet;
    // The first line starts exactly at kPadding and gets no extra gap; a heading further down is
    // set off from what precedes it.
    if (heading && at.y > kPadding) at.y += kHeadingGap;

    UI::ParagraphOptions paragraph{.font = heading ? HEADLINEFONT : MAINFONT, .fontSize = heading ? 11.0 : 8.0};
    const auto write = [&](std::string_view text, double width, Color color) {
        paragraph.text = text;
        paragraph.at = at;
        paragraph.width = width;
        paragraph.color = color;
        // Moves the pen on, so marks and text share one line. From x = 8, a heading's star takes
        // 12 and its text starts at 20; with both marks the text starts at 32.
        at.x += width;
        return UI::createParagraph(list, paragraph).bounds().bottom;
    };
    if (starred) write("*", kIndent, theme::kBrass);
    if (bullet) write("- ", kIndent, theme::kBrass);
    // The text takes the width that the marks have left, and its bottom counts for the whole line,
    // wrapped rows included.
    return write(line, right - at.x, heading ? theme::kHeadline : theme::kText);
}

class PopupInformation : public Overlay<> {
public:
    using Overlay::Overlay;

private:
    void create() override {
        const UI::PopupBox page = UI::showPopupBox(
            app, view(), {.headline = loca("menu_news_button_key_uc"), .layout = UI::PopupLayout::page});
        Rect log = page.inner;
        log.right -= kSideColumn + theme::kMargin;
        UI::showRoundedRect(page.layer, {.at = log.center(), .size = log.size(), .fillColor = theme::kWell});
        // One unit smaller on each side than the well, so that the scrolled text does not cover
        // its edge.
        log_ = platform::newScrollView(
            page.layer, {.at = log.center(), .size = log.grown(-1).size(), .endPadding = kPadding, .name = "log"});
        showCurrentVersion(page.layer, {page.inner.right - kSideColumn / 2, page.inner.top});
        // Asked for last, because the answer is written into log_, which must exist by then.
        app.skyHelper.getchangeLog({this, [this](const api::ChangeLogAnswer& data) { showVersion(data); }});
    }

    void showCurrentVersion(const Group& layer, Point top) const {
        const Point label = top + Point{0, 12.5};
        layer.newImage({.file = theme::kBrownButton, .at = label, .size = Size{kSideColumn, 25}});
        UI::createLabel(layer, {.text = fmt::format("{} ({})", loca("info_text_currentVersionInfo"), VERSION),
                                .at = label,
                                .width = kSideColumn - 12,
                                .shadow = true});
        layer.newImage({.file = app.settings.logo, .at = {top.x, stage().center().y + 15}, .size = Size{140, 84}});
    }

    void showVersion(const api::ChangeLogAnswer& data) const {
        const auto lines = data.find(convertLanguage(loca.language()));
        // A language without an entry leaves the log empty.
        if (lines == data.end()) return;
        double top = kPadding;
        for (const std::string& line : lines->second) {
            top = showLogLine(log_.content(), line, {kPadding, top}, log_.width() - kPadding) + kLineGap;
        }
    }

    platform::ScrollView log_;
};

}  // namespace

void defineNews(App& app) {
    define<PopupInformation>(app, popupInformation);
}

}  // namespace tarkon
