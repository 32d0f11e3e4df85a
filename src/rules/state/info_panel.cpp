/*
 * Describes a text panel, the picture beside it and its surroundings for JSON, reading and writing
 * through the same calls. The extras hold the optional picture, whose function is reached through
 * them. Defaults other than zero are taken from a freshly made struct, so the header remains the
 * one place to change them.
 */
#include "rules/state/info_panel.hpp"

#include "base/json.hpp"

namespace tarkon {

void describe(json::Node& node, InfoPanel& panel) {
    const InfoPanel usual;
    node.sparse("text", panel.text);
    node.field("headline", panel.headline);
    node.field("x", panel.x);
    node.field("y", panel.y);
    node.field("width", panel.width);
    node.sparse("height", panel.height);
    node.sparse("fontSize", panel.fontSize, usual.fontSize);
    node.sparse("align", panel.align);
    node.sparse("alpha", panel.alpha);
    node.field("textPositionOffsetX", panel.textPositionOffsetX);
    node.field("trigger", panel.trigger);
    node.sparse("closeTime", panel.closeTime, usual.closeTime);
    node.sparse("showTutor", panel.showTutor);
    // This return ends the function when a panel without a portrait frame is written. A member
    // described further down would be missing from such panels, so new ones belong above it.
    if (!node.reading() && !panel.showTutorPic) return;
    node.member("showTutorPic", [&frame = panel.showTutorPic](json::Node& picture) {
        // Either boolean clears the frame, which leaves the default portrait; a number picks one.
        picture.kind() == json::Kind::boolean ? frame.reset() : picture.value(frame);
    });
}

void describe(json::Node& node, PanelPicture& picture) {
    const PanelPicture usual;
    node.member("source", [&picture](json::Node& source) {
        // Two fields share one member: text is an image, anything else a frame. On writing, a
        // non-empty image wins, so a picture with both an image and frame 4 keeps only the image.
        const bool isImage = source.reading() ? source.kind() == json::Kind::text : !picture.image.empty();
        isImage ? source.value(picture.image) : source.value(picture.frame);
    });
    node.field("unitSheet", picture.unitSheet);
    node.sparse("pictureSheet", picture.pictureSheet);
    node.sparse("width", picture.width, usual.width);
    node.sparse("height", picture.height, usual.height);
    node.sparse("offset", picture.offset);
    node.sparse("pictureBoarder", picture.pictureBoarder);
    node.field("x", picture.x);
    node.field("y", picture.y);
}

void describe(json::Node& node, InfoExtras& extras) {
    node.sparse("backgroundShadow", extras.backgroundShadow);
    node.sparse("backgroundShadowAlpha", extras.backgroundShadowAlpha, InfoExtras{}.backgroundShadowAlpha);
    node.sparse("blockBackground", extras.blockBackground);
    node.field("picture", extras.picture);
    node.sparse("infoPicInside", extras.infoPicInside);
}

}  // namespace tarkon
