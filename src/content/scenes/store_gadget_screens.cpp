/*
 * Builds the gadget side of the store: an overview with a card for each of two gadgets, an offer
 * screen for each, and the purchase confirmation. Prices and rewards are copied into GadgetStore
 * first, because the offer screens read them while they are built. The store gets pointers to the
 * panels and offer texts it drives, and the balance and count texts go into parts. Button presses
 * all end in GadgetStore methods, told apart by method or by offer number.
 */
#include <string>

#include "balance/gadget_offers.hpp"
#include "content/scenes/store_panel.hpp"
#include "content/scenes/store_panel_tabs.hpp"
#include "content/widgets/store_widgets.hpp"
#include "economy/gadget_store.hpp"
#include "platform/ui/theme.hpp"

namespace mg::store_tabs {

namespace {

using namespace store_widgets;

const glm::vec2 Middle{0.5f, 0.5f};
// The offer texts' numbers are drawn at 40 by their markup, so the words stay a little smaller.
constexpr float OfferTextSize = 36.0f;

// One of the two gadgets, as the overview and its offer screen show it.
struct Gadget {
    // The strings are plain pointers to constants, so both gadgets can live at file scope and be
    // passed by reference.
    const char* name;  // of its card on the overview
    const char* title;
    const char* description;
    const char* icon;
    // Index of the first of this gadget's two neighbouring offers in the store's price, reward and
    // text arrays; the second is firstOffer + 1.
    int firstOffer;
};
const Gadget Adrenaline{"AdrenalineCard", "肾上腺素", "在任务中迅速恢复生命值",
                        store_style::AdrenalineIcon, 0};
const Gadget Grenades{"GrenadeCard", "手雷", "一颗就能炸倒成群的敌人", store_style::GrenadeIcon,
                      GadgetStore::FirstGrenadeOffer};

// A card of the overview; returns the sentence that counts what the player has.
Text& gadgetCard(SceneObject& overview, float x, const Gadget& gadget, std::string buttonName,
                 std::string sentenceName, std::function<void()> onChoose) {
    // The card object is the parent of all that follows, so the positions below count from the
    // card's middle, not the screen's.
    SceneObject& card =
        picture(overview, gadget.name, Place::at(Middle, {x, -60}, {600, 700}), "store_gadget_card")
            .object();
    picture(card, "Glow", Place::at(Middle, {0, 185}, {520, 300}), "store_stage");
    picture(card, "Icon", Place::at(Middle, {0, 180}, {240, 240}), gadget.icon);
    label(card, "Title", Place::at(Middle, {0, 5}, {540, 80}), gadget.title, 56.0f, theme::Text,
          true);
    label(card, "Description", Place::at(Middle, {0, -60}, {540, 50}), gadget.description,
          theme::CaptionSize, theme::Muted);
    // Left empty here; the caller keeps the returned reference in parts so that the count can be
    // written later.
    Text& sentence = label(card, std::move(sentenceName), Place::at(Middle, {0, -128}, {540, 60}),
                           "", OfferTextSize);
    pictureButton(card, std::move(buttonName), Place::at(Middle, {0, -250}, WideButtonSize),
                  "store_wide_buy", "选购", theme::InkOnAmber, std::move(onChoose));
    return sentence;
}

// The better buy of a screen's two offers: fewer SP for each gadget.
int betterOffer(const GadgetStore& store, int first) {
    // Compares price per gadget by cross-multiplying, which needs no division and loses no
    // fraction. Say the first offer is 2 for 10 and the second 4 for 18: 18 * 2 = 36 is less than
    // 10 * 4 = 40, so the second wins. On a tie the first offer is kept.
    const auto a = static_cast<std::size_t>(first), b = a + 1;
    return store.price[b] * store.reward[a] < store.price[a] * store.reward[b] ? first + 1 : first;
}

void offerCard(SceneObject& screen, GadgetStore& store, const Gadget& gadget, int offer, float x,
               bool better) {
    // One index serves the reward, the reward text and the price text, so offer must be the
    // store-wide number, not 0 or 1 within the screen.
    const auto at = static_cast<std::size_t>(offer);
    SceneObject& card = picture(screen, "Offer" + std::to_string(offer),
                                Place::at(Middle, {x, -60}, {520, 600}), "store_offer_card")
                            .object();
    picture(card, "Glow", Place::at(Middle, {0, 130}, {460, 270}), "store_stage");
    picture(card, "Icon", Place::at(Middle, {0, 140}, {200, 200}), gadget.icon);
    // Read once, at build time: a later change to store.reward would not alter this label.
    label(card, "Count", Place::at(Middle, {120, 60}, {160, 80}),
          "×" + std::to_string(store.reward[at]), 60.0f, theme::Amber, true);
    if (better) {
        // Hung from the card's top right corner, hence the negative offsets; it exists on the
        // better offer alone, so the other card has nothing to hide.
        SceneObject& tag =
            picture(card, "Tag", Place::at({1.0f, 1.0f}, {-95, -45}, {150, 54}), "store_tag")
                .object();
        label(tag, "Text", Place::fill(), "超值", 30.0f, theme::Text, true);
    }
    store.rewardText[at] = &label(card, "rewardText[" + std::to_string(offer) + "]",
                                  Place::at(Middle, {0, -40}, {480, 70}), "", OfferTextSize);
    // Built without a caption, since the icon and price below take its place. The offer number is
    // captured by value because it is a parameter that ends with this call.
    Button& buy = pictureButton(card, "BuyButton" + std::to_string(offer),
                                Place::at(Middle, {0, -200}, WideButtonSize), "store_wide_buy", "",
                                Color{}, [&store, offer] { store._BuyButton(offer); });
    picture(buy.object(), "Icon", Place::at(Middle, {-50, LabelLift}, {58, 58}),
            store_style::SpIcon);
    // A child of the button, so it moves and hides with it. The "0" stands until the store writes
    // the price through this pointer.
    store.priceText[at] =
        &label(buy.object(), "priceText[" + std::to_string(offer) + "]",
               Place::at(Middle, {60, LabelLift}, {140, 80}), "0", theme::ButtonLabelSize,
               theme::InkOnAmber, true, Text::Alignment::MiddleLeft);
}

// The two offers of one gadget on a screen of their own; the balance and the count it
// shows are the currency display's.
SceneObject& offerScreen(SceneObject& storePanel, GadgetStore& store, std::string name,
                         const Gadget& gadget, Text*& sp, Text*& count) {
    // sp and count are references to the caller's pointers: assigning them below fills the
    // matching fields of parts directly.
    SceneObject& offers = screen(storePanel, std::move(name));
    SceneObject& bar = topBar(offers);
    iconButton(bar, "CloseButton", {0.0f, 0.5f}, {95, 0}, "store_back",
               [&store] { store._CloseButton(); });
    label(bar, "Title", Place::at({0.0f, 0.5f}, {420, 0}, {460, 100}), gadget.title,
          theme::HeadingSize, theme::Text, true, Text::Alignment::MiddleLeft);
    // Offer 0 belongs to adrenaline, so firstOffer tells the gadgets apart. The prefix names both
    // counters: "adrenaline_25" for the count and "adrenaline_25SP" for the balance.
    const std::string prefix = gadget.firstOffer == 0 ? "adrenaline_25" : "explosive_G65";
    count = &counter(bar, prefix, {1.0f, 0.5f}, {-410, 0}, gadget.icon);
    sp = &counter(bar, prefix + "SP", {1.0f, 0.5f}, {-160, 0}, store_style::SpIcon);
    // Needs the store's prices and rewards in place, or the tag would land on the wrong card.
    const int better = betterOffer(store, gadget.firstOffer);
    // Cards 520 wide at -290 and 290 cover -550 to -30 and 30 to 550, with 60 between them.
    for (int k = 0; k < 2; ++k) {
        const int offer = gadget.firstOffer + k;
        offerCard(offers, store, gadget, offer, k == 0 ? -290.0f : 290.0f, offer == better);
    }
    return offers;
}

void buildPermission(SceneObject& storePanel, GadgetStore& store) {
    const PurchaseDialog ask = purchaseDialog(
        storePanel, [&store] { store._ClosePermissionPanelButton(); },
        [&store] { store._GrantPermission(); });
    store.permissionPanel = &ask.panel;
    store.permissionPriceText = &ask.priceText;
    store.permissionOfferText = &label(ask.panel, "permissionOfferText",
                                       Place::at(Middle, {0, 95}, {900, 80}), "", OfferTextSize);
    // A fixed picture, unlike the weapon dialog's: gadgets are priced in SP, so the icon need not
    // change.
    picture(ask.panel, "Icon", PurchaseIconPlace, store_style::SpIcon);
}

}  // namespace

// The returned tab holds just the overview. The offer screens and the confirmation become its
// siblings under storePanel, so hiding the tab does not hide them.
SceneObject& buildGadgetsTab(SceneObject& storePanel, GadgetStore& store, StorePanelParts& parts) {
    const auto& offers = gadgetOffers();
    // Comes before any screen is built. The store's arrays are indexed by the catalogue's size, so
    // they must hold at least as many entries as gadgetOffers() gives.
    for (std::size_t i = 0; i < offers.size(); ++i) {
        store.price[i] = offers[i].price;
        store.reward[i] = offers[i].reward;
    }

    SceneObject& tab = widgets::rect(storePanel, "gadgetsPanel", Place::fill());
    // A layer of its own inside the tab: the store holds this one, while the tab is what the
    // navigation switches, so each can be shown or hidden apart from the other.
    SceneObject& overview = widgets::rect(tab, "panel", Place::fill());
    store.panel = &overview;
    parts.adrenaline_25Gadget =
        &gadgetCard(overview, -320, Adrenaline, "Adrenaline_25Button", "adrenaline_25Gadget",
                    [&store] { store._Adrenaline_25Button(); });
    parts.explosive_G65Gadget =
        &gadgetCard(overview, 320, Grenades, "Explosive_65Button", "explosive_G65Gadget",
                    [&store] { store._Explosive_65Button(); });

    // The last two arguments are filled in by the call, so these parts fields are null until it
    // returns.
    store.adrenaline_25Panel = &offerScreen(storePanel, store, "adrenaline_25Panel", Adrenaline,
                                            parts.adrenaline_25SP, parts.adrenaline_25);
    store.explosive_65Panel = &offerScreen(storePanel, store, "explosive_65Panel", Grenades,
                                           parts.explosive_G65SP, parts.explosive_G65);
    buildPermission(storePanel, store);
    return tab;
}

}  // namespace mg::store_tabs
