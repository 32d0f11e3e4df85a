#include "game/ui/icon_tooltip.hpp"

#include <utility>

#include "game/ui/buttons.hpp"
#include "game/ui/tooltip.hpp"
#include "platform/inspection.hpp"

namespace tarkon::UI {
namespace {

constexpr const char* kLayerName = "TooltipLayer";
constexpr double kTextWidth = 150;
constexpr double kDistance = 10;
constexpr Millis kWatchInterval = 100;

/// The layer lies on the icon's centre, which tells later whose tooltip it holds.
void toggleTooltip(const Object& icon, const std::string& text, const std::string& header) {
    const platform::Stage& stage = *icon.stage();
    const Point origin = icon.localToStage({});
    const Object shown = stage.top().find(kLayerName);
    const bool wasOwn = shown && shown.position() == origin && shown.width() > 0;
    shown.remove();
    if (wasOwn) return;

    const Group layer = stage.top().newGroup({.at = origin, .name = kLayerName});
    const double reach = (icon.stageBounds().width() + kTextWidth) / 2 + kDistance;
    showInfoTooltip(layer, {.header = header,
                            .text = text,
                            .at = Point{origin.x < stage.center().x ? reach : -reach, 0},
                            .width = kTextWidth,
                            .fontSize = theme::kBodySize,
                            .delay = 100});
    layer.every(kWatchInterval, [=] {
        const bool anchored = icon && icon.localToStage({}) == origin && !platform::covered(icon, origin);
        if (!anchored || layer.childCount() == 0) layer.remove();
    });
}

}  // namespace

void explainOnTap(const Object& icon, std::string text, std::string header) {
    makePressable(icon,
                  [icon, text = std::move(text), header = std::move(header)] { toggleTooltip(icon, text, header); });
}

}  // namespace tarkon::UI
