/*
 * Builds each widget as a small tree of scene objects. A builder makes its root through rect() or
 * image(), hangs the visible parts under it as named children, and then adds the controlling
 * component and points it at those parts. The parts have to exist first, because the controller
 * stores pointers to their components. Except for canvas(), which starts a tree from the engine,
 * the builders attach to the parent they are given.
 */
#include "platform/ui/widget_factory.hpp"

#include "platform/ui/rect_transform.hpp"
#include "platform/ui/theme.hpp"

namespace mg::widgets {

namespace {

RectTransform& placeRect(SceneObject& object, const Place& place) {
    auto& r = object.add<RectTransform>();
    r.anchorMin = place.anchorMin;
    r.anchorMax = place.anchorMax;
    r.anchoredPosition = place.position;
    r.sizeDelta = place.size;
    r.pivot = place.pivot;
    return r;
}

}  // namespace

SceneObject& canvas(Engine& engine, std::string name, int sortOrder) {
    auto& object = engine.createObject(std::move(name));
    object.add<RectTransform>().stretchToParent();
    object.add<Canvas>().sortOrder = sortOrder;
    return object;
}

SceneObject& rect(SceneObject& parent, std::string name, const Place& place) {
    auto& object = parent.createChild(std::move(name));
    placeRect(object, place);
    return object;
}

Image& image(SceneObject& parent, std::string name, const Place& place, Color color,
             std::string picture) {
    auto& img = rect(parent, std::move(name), place).add<Image>();
    img.color = color;
    img.picture = std::move(picture);
    return img;
}

Text& text(SceneObject& parent, std::string name, const Place& place, std::string content,
           float fontSize, Text::Alignment alignment, Color color) {
    auto& label = rect(parent, std::move(name), place).add<Text>();
    label.text = std::move(content);
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = color;
    return label;
}

Button& button(SceneObject& parent, std::string name, const Place& place, std::string label,
               std::function<void()> onClick, Color background) {
    // The picture and the Button share one object, so the label is a child of the button itself.
    Image& face = image(parent, std::move(name), place, background);
    text(face.object(), "Text", Place::fill(8.0f), std::move(label), 44.0f);
    auto& b = face.object().add<Button>();
    b.targetGraphic = &face;
    // An empty function is not registered, since calling an empty std::function throws; such a
    // button simply starts without this listener.
    if (onClick) b.onClick.addListener(std::move(onClick));
    return b;
}

Slider& slider(SceneObject& parent, std::string name, const Place& place, float min, float max,
               float value) {
    auto& object = rect(parent, std::move(name), place);
    image(object, "Background", Place::fill(), theme::KitTrack);
    auto& fillArea = rect(object, "Fill Area", Place::fill());
    Image& fill = image(fillArea, "Fill", Place::fill(), theme::Amber);
    auto& handleArea = rect(object, "Handle Slide Area", Place::fill());
    // The knob is a square 1.4 times the slider's height, so a height of 40 gives 56. The height
    // is read from place.size.y, not from the resolved rectangle: a place such as Place::fill(),
    // whose size is zero, would give a knob of no size.
    const float knob = place.size.y * 1.4f;
    Image& handle =
        image(handleArea, "Handle", Place::at({0.0f, 0.5f}, {0, 0}, {knob, knob}), theme::Text);
    auto& s = object.add<Slider>();
    s.targetGraphic = &handle;
    s.fillRect = fill.object().get<RectTransform>();
    s.handleRect = handle.object().get<RectTransform>();
    // The range goes in before the value, so that the value is set with the caller's limits
    // already in place.
    s.setRange(min, max);
    s.setValueWithoutNotify(value);
    return s;
}

Toggle& toggle(SceneObject& parent, std::string name, const Place& place, std::string label,
               bool on) {
    auto& object = rect(parent, std::move(name), place);
    // The box's side is also taken from place.size.y, so the place must carry a real height there.
    const float box = place.size.y;
    Image& background = image(object, "Background",
                              Place::at({0.0f, 0.5f}, {box / 2, 0}, {box, box}), theme::KitTrack);
    Image& check = image(background.object(), "Checkmark", Place::fill(box * 0.18f), theme::Amber);
    // The label stretches over the toggle but leaves room for the box. With a box of 50 it is 60
    // narrower than the toggle and its centre moves right by 30, so it starts at 60, a gap of 10
    // after the box, and ends at the toggle's right edge.
    text(object, "Label",
         {{0.0f, 0.0f}, {1.0f, 1.0f}, {box * 0.6f, 0}, {-box * 1.2f, 0}, {0.5f, 0.5f}},
         std::move(label), 40.0f, Text::Alignment::MiddleLeft);
    auto& t = object.add<Toggle>();
    t.targetGraphic = &background;
    t.graphic = &check;
    t.setIsOnWithoutNotify(on);
    return t;
}

InputField& inputField(SceneObject& parent, std::string name, const Place& place,
                       std::string placeholder, int characterLimit) {
    Image& face = image(parent, std::move(name), place, theme::KitField);
    auto& area = rect(face.object(), "Text Area", Place::fill(14.0f));
    // Hint and typed text fill the same area with the same size and alignment, so the one appears
    // exactly where the other does.
    Text& hint = text(area, "Placeholder", Place::fill(), std::move(placeholder), 40.0f,
                      Text::Alignment::MiddleLeft, theme::KitPlaceholder);
    Text& shown = text(area, "Text", Place::fill(), "", 40.0f, Text::Alignment::MiddleLeft,
                       theme::KitFieldText);
    auto& field = face.object().add<InputField>();
    field.targetGraphic = &face;
    field.textComponent = &shown;
    field.placeholder = &hint;
    field.setCharacterLimit(characterLimit);
    return field;
}

ScrollView& scrollView(SceneObject& parent, std::string name, const Place& place,
                       float contentHeight) {
    Image& face = image(parent, std::move(name), place, theme::KitList);
    auto& viewport = rect(face.object(), "Viewport", Place::fill(6.0f));
    // Anchored along the viewport's top edge with its pivot at the top, the content takes the
    // viewport's width and hangs down by contentHeight: 800 in a viewport 600 high reaches 200
    // below it.
    auto& content = rect(viewport, "Content",
                         {{0.0f, 1.0f}, {1.0f, 1.0f}, {0, 0}, {0, contentHeight}, {0.5f, 1.0f}});
    auto& view = face.object().add<ScrollView>();
    view.viewport = viewport.get<RectTransform>();
    view.content = content.get<RectTransform>();
    view.horizontal = false;
    return view;
}

}  // namespace mg::widgets
