/*
 * Loads skins from JSON and dresses nodes in them. UISkinApplier::Apply walks its pairs of id and
 * target and hands each to UISkin::ApplyAspect, which finds the id in the skin's lists and calls
 * the Dress overload for that kind of value. The DESCRIBE blocks name the members that are read
 * from the file, so renaming one changes the file format.
 */
#include "view/skins/ui_skin.h"

#include "engine/assets/asset_loader.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/image.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"

namespace TansyBrook {
namespace {

Ref<Object> LoadSkin(const AssetSource& source) {
    auto skin = New<UISkin>();
    // A member that the described types do not have is refused, so a misspelt list name does not
    // pass unnoticed.
    JsonReading({.RejectUnknown = true}).Populate(Json::Parse(source.Bytes()), Instance::Of(*skin));
    return skin;
}

void Dress(SceneObject& target, const SkinColor& color) {
    if (const Ref<Graphic> graphic = target.GetComponent<Graphic>())
        graphic->SetColor(color.Value);
}

void Dress(SceneObject& target, const SkinSprite& sprite) {
    if (const Ref<Image> image = target.GetComponent<Image>())
        image->SetSprite(sprite.Value);
}

void Dress(SceneObject& target, const SkinTemplate& content) {
    // The child has to leave the list at once, or the loop would not end; the Ref holds it
    // meanwhile.
    while (!target.Children().empty())
        Ref(target.Children().back())->DestroyNow();
    if (content.Value)
        content.Value->Instantiate(&target);
}

void Dress(SceneObject& target, const SkinGradient& gradient) {
    if (const Ref<GradientEffect> effect = target.GetComponent<GradientEffect>())
        effect->SetGradient(gradient.Value);
}

void Dress(SceneObject& target, const SkinScale& scale) {
    target.SetLocalScale(scale.Value);
}

} // namespace

ASSET_LOADER(UISkin, {.Folder = "Skins/", .Extensions = {".json"}, .Load = LoadSkin});

DESCRIBE(SkinColor) {
    FIELD(Id);
    FIELD(Value);
}

DESCRIBE(SkinSprite) {
    FIELD(Id);
    FIELD(Value);
}

DESCRIBE(SkinTemplate) {
    FIELD(Id);
    FIELD(Value);
}

DESCRIBE(SkinGradient) {
    FIELD(Id);
    FIELD(Value);
}

DESCRIBE(SkinScale) {
    FIELD(Id);
    FIELD(Value);
}

DESCRIBE(UISkin) {
    CONVERTER(AssetFromKey<UISkin>);
    FIELD(Colors);
    FIELD(Sprites);
    FIELD(Templates);
    FIELD(Gradients);
    FIELD(Scales);
}

void UISkin::ApplyAspect(std::string_view id, SceneObject& target) const {
    const auto applyFrom = [&](const auto& aspects) {
        const auto found = std::ranges::find_if(aspects, [id](const auto& aspect) { return aspect.Id == id; });
        if (found != aspects.end())
            Dress(target, *found);
        // True once the id is found, even if the target lacks the component: an id in both Colors
        // and Sprites never reaches the sprite.
        return found != aspects.end();
    };
    applyFrom(Colors) || applyFrom(Sprites) || applyFrom(Templates) || applyFrom(Gradients) || applyFrom(Scales);
}

DESCRIBE(SkinComponent) {
    FIELD(Id);
    FIELD(Target);
}

DESCRIBE(UISkinApplier, Component) {
    FIELD(Components);
    FIELD(UiSkin);
}

void UISkinApplier::Apply(Ref<UISkin> skin) const {
    if (!skin)
        skin = UiSkin;
    for (const SkinComponent& component : Components) {
        // Entries apply in order, and one node may be listed under two ids, say for a colour and a
        // sprite.
        if (skin && component.Target && !component.Id.empty())
            skin->ApplyAspect(component.Id, *component.Target);
    }
}

} // namespace TansyBrook
