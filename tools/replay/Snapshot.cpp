/*
 * Copies the state of the form and the window system into one JSON document that is kept between
 * snapshots. The first take() creates the keys and later ones overwrite the values by position, so
 * the fields must be visited in the same order and number each time. The small setters turn a
 * fresh null value into the needed type once and then reuse its storage. line() is take() printed
 * as text.
 */
#include "tools/replay/Snapshot.h"

#include "core/Glossary.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zandolor::replay {

namespace {

using Json = nlohmann::ordered_json;

// Gives the values of an object in a fixed key order: the first pass over an empty document
// creates the keys, every later pass finds each value at its position.
class ObjectFiller {
  public:
    explicit ObjectFiller(Json& object) : building_(object.is_null()) {
        if (building_) object = Json::object();
        map_ = &object.get_ref<Json::object_t&>();
    }
    // Once the keys exist, `key` is ignored and the order of the calls alone counts: a field asked
    // for conditionally would shift the values after it. While building, an insertion can move the
    // entries, so use the returned reference before asking for the next key.
    Json& operator[](std::string_view key) {
        if (building_) return (*map_)[std::string(key)];
        return (map_->begin() + static_cast<std::ptrdiff_t>(index_++))->second;
    }

  private:
    bool building_;
    Json::object_t* map_ = nullptr;
    std::size_t index_ = 0;
};

void setInt(Json& j, std::int32_t v) {
    j = v;
}

void setText(Json& j, std::string_view text) {
    if (!j.is_string()) j = std::string();
    j.get_ref<std::string&>().assign(text);
}

Json::array_t& arrayOf(Json& j, std::size_t size) {
    if (!j.is_array()) j = Json::array();
    auto& a = j.get_ref<Json::array_t&>();
    a.resize(size);
    return a;
}

// A history, marks of numbers or the bet list: anything with size() entries read by index.
template <class Values>
void setInts(Json& j, const Values& values) {
    auto& a = arrayOf(j, values.size());
    // The cast makes numbers of all entries; a bool would otherwise print as true or false.
    for (std::size_t i = 0; i < values.size(); ++i) a[i] = static_cast<std::int32_t>(values[i]);
}

void setTexts(Json& j, const std::vector<std::string>& texts) {
    auto& a = arrayOf(j, texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) setText(a[i], texts[i]);
}

void setVisibleCells(Json& j, const MainWindowLogic& form) {
    // Emptied first, since the number of visible cells can differ between snapshots; with cells 3
    // and 17 visible the array is [3,17].
    auto& a = arrayOf(j, 0);
    for (int n = 0; n < NumberCount; ++n)
        if (form.cellVisible(n)) a.emplace_back(n);
}

// The labels of the snapshot, in their order: the permanence column, `Siebenerliste`, the
// balance panel, the spin count and the sleepers' side column.
std::vector<El> snapshotLabels() {
    std::vector<El> labels;
    auto add = [&labels](int from, int to) {
        for (int n = from; n <= to; ++n) labels.push_back(labelElement(n));
    };
    add(2, 13);
    add(17, 23);
    // This order is the key order in the output, hence 99 before 79.
    for (int n : {30, 32, 36, 39, 99, 79}) add(n, n);
    add(83, 97);
    add(100, 120);
    return labels;
}

void setLabels(Json& j, const MainWindowModel& window) {
    // Built once, which also gives ObjectFiller the same labels in the same order on every call.
    static const std::vector<El> labels = snapshotLabels();
    ObjectFiller o(j);
    for (El e : labels) setText(o[MainWindowModel::nameOf(e)], window.text(e));
}

void setColours(Json& j, const MainWindowModel& window) {
    ObjectFiller o(j);
    for (int k = 1; k <= 12; ++k) {
        const El e = columnSlot(k);
        setText(o[MainWindowModel::nameOf(e)], window.colour(e).text());
    }
}

// Takes the filler by reference: these keys lie directly in the outer object, and the caller goes
// on at the position after them.
void setPlayState(ObjectFiller& o, const PlayState& state) {
    setInt(o["CoupZaehler"], state.CoupZaehler);
    setInt(o["EinsatzCoup"], state.EinsatzCoup);
    setInt(o["Gewinn"], state.Gewinn);
    setInt(o["Gesamteinsatz"], state.Gesamteinsatz);
    setInt(o["Anfangssaldo"], state.Anfangssaldo);
    setInt(o["SaldoNeu"], state.SaldoNeu);
    setInt(o["FiktivEndsaldo"], state.FiktivEndsaldo);
    setInt(o["Satzsignal6"], state.Satzsignal6);
    setInt(o["Satzsignal7"], state.Satzsignal7);
    setInt(o["Satzsignal8"], state.Satzsignal8);
    setInts(o["RestantenGefallen"], state.RestantenGefallen);
    setInt(o["RestantenSumme"], state.RestantenSumme);
    setInts(o["FavoritenZaehler"], state.FavoritenZaehler);
    setInt(o["FavoritenSumme"], state.FavoritenSumme);
    setInts(o["Permanenz"], state.Permanenz);
    setInts(o["PermanenzAnzeige"], state.PermanenzAnzeige);
    setInts(o["PermanenzRestanten"], state.PermanenzRestanten);
    setInts(o["PermanenzFavoriten"], state.PermanenzFavoriten);
    setInts(o["Satzliste"], state.Satzliste);
}

}  // namespace

// The result refers to the writer's own document, so the next call changes it.
const nlohmann::ordered_json& SnapshotWriter::take(std::string_view action,
                                                   const MainWindowLogic& form,
                                                   const HeadlessWindowSystem& windowSystem) {
    ObjectFiller o(doc_);
    setText(o["action"], action);
    setTexts(o["errors"], windowSystem.errors);
    setTexts(o["dialogs"], windowSystem.dialogs);
    setPlayState(o, form.state);
    setVisibleCells(o["Satzanzeige"], form);
    setLabels(o["labels"], form.window);
    setColours(o["colors"], form.window);
    setText(o["Edit1"], form.window.text(EntryField));
    setText(o["TForm2.Edit1"], form.startingBalanceDialog.field);
    setText(o["TForm11.Edit1"], form.fictitiousLossDialog.field);
    return doc_;
}

std::string SnapshotWriter::line(std::string_view action, const MainWindowLogic& form,
                                 const HeadlessWindowSystem& windowSystem) {
    // Indent -1 keeps everything on one line; the default error handler would throw on invalid
    // UTF-8.
    return take(action, form, windowSystem).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zandolor::replay
