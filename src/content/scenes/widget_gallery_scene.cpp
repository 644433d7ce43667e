/*
 * Lays out sample widgets on one canvas, each at a fixed anchor and offset. The button and the
 * slider write to texts of their own through callbacks, while the toggle and the input field get
 * no handler here. Those callbacks hold references to the texts, so the texts must live as long as
 * the controls can fire.
 */
#include "content/scenes/scenes.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/theme.hpp"
#include "platform/ui/widget_factory.hpp"

namespace mg {

// One of each widget, for checking the front end's drawing and the touch routing by eye
// and from QA scripts.
void buildWidgetGalleryScene(Engine& engine) {
    auto& root = widgets::canvas(engine, "Canvas");
    widgets::image(root, "Background", Place::fill(), theme::Ground);
    widgets::text(root, "Title", Place::at({0.5f, 1.0f}, {0, -70}, {1600, 110}), "Widget gallery",
                  72.0f);
    widgets::text(root, "RichText", Place::at({0.5f, 1.0f}, {0, -210}, {1700, 140}),
                  "你的金币不够 <size=70><color=orange>40%</color></size> 充满", 48.0f);

    Text& clicks = widgets::text(root, "ClickCount", Place::at({0.25f, 0.5f}, {0, -130}, {600, 80}),
                                 "0", theme::LabelSize);
    // The count is kept in the text itself: a press parses it and writes back one more, "0"
    // becoming "1". Anything but a number there would make std::stoi throw.
    widgets::button(root, "PressButton", Place::at({0.25f, 0.5f}, {0, 20}, {420, 130}), "按我",
                    [&clicks] { clicks.text = std::to_string(std::stoi(clicks.text) + 1); });

    // The starting "0.50" is the slider's 0.5 in the listener's format, written by hand because
    // the listener is attached only after the slider is built.
    Text& sliderValue = widgets::text(
        root, "SliderValue", Place::at({0.7f, 0.5f}, {0, 140}, {400, 70}), "0.50", theme::BodySize);
    Slider& slider = widgets::slider(root, "VolumeSlider",
                                     Place::at({0.7f, 0.5f}, {0, 60}, {640, 40}), 0.0f, 1.0f, 0.5f);
    slider.onValueChanged.addListener([&sliderValue](float v) {
        char shown[16];
        std::snprintf(shown, sizeof shown, "%.2f", v);
        sliderValue.text = shown;
    });
    widgets::toggle(root, "AutoShootToggle", Place::at({0.7f, 0.5f}, {0, -50}, {640, 80}),
                    "自动射击", true);
    widgets::inputField(root, "NameField", Place::at({0.7f, 0.5f}, {0, -170}, {640, 100}),
                        "输入名字", 16);

    Image& bar =
        widgets::image(root, "FillBar", Place::at({0.25f, 0.5f}, {0, -250}, {600, 40}), theme::Red);
    bar.setFillAmount(0.806f);

    ScrollView& list =
        widgets::scrollView(root, "List", Place::at({0.5f, 0.0f}, {0, 140}, {900, 220}), 900.0f);
    // Row centres start 60 below the top and step by 110, so the eighth lies at -830 and, being
    // 100 high, ends at -880, within the 900 given to the list.
    for (int i = 0; i < 8; ++i)
        widgets::text(list.content->object(), "Row" + std::to_string(i),
                      {{0.0f, 1.0f},
                       {1.0f, 1.0f},
                       {0, -60.0f - 110.0f * static_cast<float>(i)},
                       {-40, 100},
                       {0.5f, 0.5f}},
                      "第 " + std::to_string(i + 1) + " 关", theme::LabelSize);
}

}  // namespace mg
