/*
 * Draws a text panel over the current screen, with an optional tutor or picture beside the text,
 * and closes it on a tap. `create` runs the layout in a fixed order: `area_` and `textLeft_` start
 * from the panel's own settings, the figure narrows the room for the text, the text fixes the
 * height, and only then are the figure centred and the ground drawn. The hint functions at the end
 * feed the same overlay with ready-made parameters.
 */
#include "game/ui/popup_info.hpp"

#include <algorithm>

#include "game/app/screen.hpp"
#include "game/ui/unit_pictures.hpp"
#include "game/ui/waiting.hpp"
#include "game/ui/widgets.hpp"

namespace tarkon {
namespace {

using theme::kMargin;

constexpr Size kTutorSize{100, 120};
constexpr double kLowestPanel = 36;
constexpr double kHighestTextShare = 0.55;  ///< Of the screen.
constexpr double kArrowSize = 9;
constexpr double kTabPadding = 3;
constexpr Millis kBlockerRelease = 300;

// Frame 0 with an empty file name means that there is nothing to draw, and the text then keeps the
// full width.
bool hasSource(const PanelPicture& picture) {
    return picture.frame > 0 || !picture.image.empty();
}

/// Stands with its bottom left corner on the origin.
Image drawPicture(const Group& layer, const PanelPicture& picture) {
    platform::ImageOptions image{.file = picture.image,
                                 .frame = picture.frame,
                                 .size = Size{picture.width, picture.height},
                                 .anchor = anchor::kBottomLeft};
    if (picture.unitSheet) {
        // Any sheet other than the allied one is drawn from the axis sheet.
        image.file = UI::unitSheet(picture.unitSheet == UnitAssets::allied ? UnitAssets::allied : UnitAssets::axis);
    } else if (picture.pictureSheet) {
        image.file = theme::kPortraitSheet;
        // Portraits keep the tutor's proportions and ignore the picture's own height: a width of
        // 50 gives 50 by 60.
        image.size = kTutorSize * (picture.width / kTutorSize.width);
    }
    return layer.newImage(image);
}

Image drawTutor(const Group& layer, const InfoPanel& panel, Rect screen) {
    return layer.newImage({.file = panel.showTutorPic ? theme::kPortraitSheet : theme::kTutor,
                           .frame = panel.showTutorPic.value_or(1),
                           .at = {screen.left, screen.bottom},
                           .size = kTutorSize,
                           .anchor = anchor::kBottomLeft});
}

/// The text panel at the foot of the screen. Its parts are laid out from left to right, then from the bottom up.
class PopupInfo : public Overlay<InfoParams> {
public:
    using Overlay::Overlay;

private:
    // The shade comes from `create` instead, and only when the extras ask for it.
    [[nodiscard]] bool dimsScreen() const override { return false; }

    void create() override {
        const InfoExtras& extras = params().option;
        if (extras.blockBackground) UI::createBlockContext(view(), BlockContext::kUnseen);
        if (extras.backgroundShadow) UI::createBlockContext(view(), extras.backgroundShadowAlpha);
        // Drawn after the shade and before the panel, so it lies above the one and below the
        // other.
        if (params().highlight) params().highlight(view().newGroup());

        panel_ = view().newGroup();
        panel_.onPress([this] { handleCloseEvent(); });
        placePanel();
        drawFigure();
        drawTexts();
        centerFigure();
        drawGround();
    }

    void placePanel() {
        const InfoPanel& panel = params().value;
        const Rect screen = stage().area();
        // The cap keeps the upper bound of the clamp below from falling under 0, which
        // `std::clamp` needs. `x` is the panel's middle: on a screen from 0 to 480, a width of 200
        // at x 450 would start at 350 and is moved to 280.
        const double width = std::min(panel.width.value_or(screen.width()), screen.width());
        const double left = std::clamp(panel.x.value_or(screen.center().x) - width / 2, 0.0, screen.right - width);
        const double bottom = std::min(panel.y.value_or(screen.bottom), screen.bottom);
        // Starts at the least height. The later steps only move the top further up, through
        // `std::min`, so the panel cannot become lower than this.
        area_ = {left, bottom - kLowestPanel, left + width, bottom};
        textLeft_ = area_.left + kMargin + panel.textPositionOffsetX.value_or(0);
    }

    void drawFigure() {
        const std::optional<PanelPicture>& picture = params().option.picture;
        // The tutor takes precedence over a picture. `picture_` then stays empty, and
        // `centerFigure` has nothing to do.
        if (params().value.showTutor) {
            const Rect tutor = drawTutor(panel_, params().value, stage().area()).bounds();
            // The tutor stands on the screen's bottom edge, so a panel that ends above his head
            // needs no room for him. Otherwise the text starts a margin to the right of him.
            if (tutor.top < area_.bottom) textLeft_ = std::max(textLeft_, tutor.right + kMargin);
        } else if (picture && hasSource(*picture)) {
            picture_ = drawPicture(panel_, *picture);
            picture_.setPosition({area_.left + kMargin / 2, area_.bottom});
            // A bust may rise above the panel.
            if (!picture->pictureSheet || params().option.infoPicInside) {
                // A positive offset lets the picture stick out at the top: at a height of 60 and
                // an offset of 10 it asks for a panel of 50.
                area_.top = std::min(area_.top, area_.bottom - picture_.height() + picture->offset);
            }
            // The given x is the picture's middle, while its anchor is the left edge. A picture
            // that starts in the right half of the panel leaves the start of the text alone.
            if (picture->x) picture_.setX(*picture->x - picture_.width() / 2);
            if (picture_.x() < area_.center().x) {
                const double gap = std::max(picture->pictureBoarder, kMargin / 2);
                textLeft_ = std::max(textLeft_, picture_.bounds().right + gap);
            }
        }
    }

    void drawTexts() {
        const InfoPanel& panel = params().value;
        const double fontSize = panel.fontSize + (app.settings.DEVICE == Device::phone ? 1 : 0);
        // Relies on `drawFigure` having settled `textLeft_`. The arrow in the lower right corner
        // keeps its own strip.
        const double width = area_.right - kMargin - kArrowSize - textLeft_;
        const Align align = panel.align == PanelAlign::left    ? Align::left
                            : panel.align == PanelAlign::right ? Align::right
                                                               : Align::center;
        const Group texts = panel_.newGroup();
        double bottom = 0;
        if (panel.headline && !panel.headline->empty()) {
            const Text headline = UI::createParagraph(texts, {.text = *panel.headline,
                                                              .width = width,
                                                              .align = align,
                                                              .font = HEADLINEFONT,
                                                              .fontSize = fontSize + 1,
                                                              .color = theme::kHeadline});
            bottom = headline.height() + 2;
        }
        // The height is limited by the share of the screen and by the room above the panel's foot.
        // With a stage of 320, a foot at 150 and no headline, that is the lesser of 176 and 134.
        bottom += UI::createParagraph(texts, {.text = panel.text,
                                              .at = {0, bottom},
                                              .width = width,
                                              .maxHeight = std::min(stage().height() * kHighestTextShare,
                                                                    area_.bottom - bottom - 2 * kMargin),
                                              .align = align,
                                              .fontSize = fontSize})
                      .height();
        // A text block of 60 needs 76 with its margins; one of 10 needs 26 and leaves the least
        // height of 36 in force. The block can be centred only after this line.
        area_.top = std::min(area_.top, area_.bottom - bottom - 2 * kMargin);
        texts.setPosition({textLeft_, area_.center().y - bottom / 2});
    }

    /// Now that the panel's height is known.
    void centerFigure() {
        if (!picture_) return;
        const PanelPicture& picture = *params().option.picture;
        // Other pictures keep standing on the panel's lower edge. Half the height is added because
        // the anchor is at the bottom.
        if (picture.y || picture.unitSheet || params().option.infoPicInside) {
            picture_.setY(picture.y.value_or(area_.center().y) + picture_.height() / 2);
        }
    }

    void drawGround() {
        const Group ground = panel_.newGroup();
        // The ground is made last, since its size depends on the text, and so has to be sent
        // behind the figure and the texts.
        ground.toBack();
        // Even an alpha of 0 leaves the ground at 0.94, so the text stays readable; an alpha of 1
        // makes it opaque.
        const double opacity = 0.94 + 0.06 * params().value.alpha;
        ground.newRect({.at = area_.center(),
                        .size = area_.size(),
                        .fill = theme::kPanelDark.withAlpha(opacity),
                        .name = "infoPanel"});
        UI::createLine(ground, {area_.left, area_.top}, {area_.right, area_.top}, {0.75, theme::kBrass});

        const Point corner{area_.right - kArrowSize, area_.bottom - kArrowSize};
        ground.newPolygon({.points = {{-2, -3}, {3, 0}, {-2, 3}}, .at = corner, .fill = theme::kBrass})
            .to({.time = 1600,
                 .alpha = 0.3,
                 .easing = platform::Easing::continuousLoop,
                 .iterations = platform::kForever});
        drawContinueTab(ground, opacity);
    }

    /// Says, on every panel and not only in the first, that the screen waits for a click on the text.
    void drawContinueTab(const Group& ground, double opacity) const {
        // The caption comes first because the tab is sized by it: 40 by 8 gives a tab of 46 by 11.
        // It is then brought in front of the tab that was drawn over it.
        const Text caption = ground.newText({.text = loca("info_continue"),
                                             .fontSize = theme::kSmallSize,
                                             .color = theme::kHeadline,
                                             .anchor = anchor::kBottomRight});
        const Size tab{caption.size().width + 2 * kTabPadding, caption.size().height + kTabPadding};
        const Point foot{area_.right - kMargin, area_.top};
        ground.newRect({.at = foot - Point{tab.width / 2, tab.height / 2},
                        .size = tab,
                        .cornerRadius = theme::kCorner,
                        .fill = theme::kPanelDark.withAlpha(opacity),
                        .stroke = {0.75, theme::kBrass}});
        caption.toFront();
        caption.setPosition(foot - Point{kTabPadding, kTabPadding / 2});
    }

    void handleCloseEvent() {
        app.playSound("swipe");
        view().remove();
        close(platform::Effect::zoomInOutFade, params().value.closeTime);
    }

    void onHide(platform::Phase phase) override {
        if (phase == platform::Phase::will && params().onClose) params().onClose();
        ScreenBase& screen = below();
        // An overlay that has opened meanwhile keeps its dim.
        screen.after(kBlockerRelease, [&screen] {
            if (screen.scenes().overlay() == nullptr) screen.blockContext().release();
        });
    }

    Group panel_;
    Image picture_;
    Rect area_;
    double textLeft_ = 0;
};

}  // namespace

void definePopupInfo(App& app) {
    define<PopupInfo>(app, popupInfo);
}

void UI::showHint(App& app, const std::string& text, const HintOptions& options) {
    app.showOverlay(popupInfo,
                    {.value = {.text = text, .fontSize = 8, .closeTime = 0, .showTutor = true},
                     .option = {.backgroundShadow = true, .backgroundShadowAlpha = options.backgroundShadowAlpha},
                     .highlight = options.highlight});
}

void UI::showHintOnce(App& app, std::string_view flag, const std::string& key, const HintOptions& options) {
    const std::string* hint = app.loca.table().find(key);
    // The text is looked up first, so that `takeHint` is not called, and the flag not used up,
    // when there is nothing to show.
    if (hint != nullptr && app.takeHint(flag)) showHint(app, *hint, options);
}

}  // namespace tarkon
