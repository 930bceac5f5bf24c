/*
 * Shows the monsters of the collection as pages of cells that the player swipes through, with a
 * row of marks for the current page. InitScrollView takes the pages from CollectManager, makes the
 * marks and starts the list, which asks OnBigGetItemByIndex for its items. Each item passes
 * through OnRefreshOnePage to OnCell, which draws one monster. Items and their cells are reused,
 * so drawing has to overwrite whatever an earlier page left.
 */
#include "screens/meta/collect/collect_wnd.h"

#include "battle/driver/BattleManager.h"
#include "config/TextId.h"
#include "config/rows/t_monsterBean.h"
#include "engine/scene/Scene.h"
#include "engine/ui/events/PointerListener.h"
#include "framework/util/Tool.h"
#include "meta/collect/CollectManager.h"
#include "player/analytics/AttributionMgr.h"
#include "screens/battle/more/battle_more_wnd.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<collect_wnd, v_collect_wnd, v_collect_wnd::v_ItemPrefab1, v_collect_wnd::v_ItemPrefab1::v_itemCell>
    s_Window;

using Cell = v_collect_wnd::v_ItemPrefab1::v_itemCell;

constexpr const char* kSprites = "texture_set/collect.jpg";
constexpr const char* kUnknownHead = "texture/monster_head/unknown.jpg";
constexpr int kBoss = 2;
// A list that comes to rest on a whole page.
constexpr PageSnapping kPageByPage{0.05f, 50};

// The nine cells of a page item: its template's own and eight copies beside it, made once for each item.
std::vector<SceneObject*> CellsOf(ListItem& item) {
    // The pointer form of any_cast gives null when the item holds no cells yet, so they are made
    // on its first use and found again on later ones.
    auto* cells = std::any_cast<std::vector<Handle<SceneObject>>>(&item.m_UserData);
    if (!cells) {
        const auto page = BindView<v_collect_wnd::v_ItemPrefab1>(item.GetObject());
        std::vector<Handle<SceneObject>> made;
        if (ComponentBridge* first = page.m_itemCell) {
            made.emplace_back(&first->GetObject());
            // The first cell is the template's own, so the loop adds copies only up to the page
            // size. Without a template cell the list stays empty and the page draws nothing.
            while (made.size() < CollectManager::kPageSize)
                made.emplace_back(&Scene::Instantiate(first->GetObject(), first->GetObject().Parent()));
        }
        item.m_UserData = std::move(made);
        // The vector was moved into the item, so the pointer is taken afresh from there.
        cells = std::any_cast<std::vector<Handle<SceneObject>>>(&item.m_UserData);
    }
    std::vector<SceneObject*> objects;
    for (const Handle<SceneObject>& cell : *cells)
        objects.push_back(cell.Get());
    return objects;
}

} // namespace

void collect_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    RenderAPI::AddButtonClick(m_View.m_close_btn, Guarded(this, [this] { Close(); }));
    if (ZUIImage* back = m_View.m_back)
        PointerListener::Get(back->GetObject()).SetClickHandler(Guarded(this, [this] { Close(); }));
    InitScrollView();
}

void collect_wnd::OnOpen() {
    AttributionMgr::open_func("收集");
    RenderAPI::SetTextLan(m_View.m_text, TextId::kMetMonsters, CollectManager::GetUnlockCount());
    // Opened again from the cache, it shows what was met in between. The first opening has just drawn its pages.
    if (ListView* list = m_View.m_page_list; list && std::exchange(m_bDrawn, true))
        list->RefreshAllShownItems();
}

void collect_wnd::OnClose() {
    BattleManager::Play();
}

void collect_wnd::OnDestroy() {
    m_View = {};
    // A view built later draws its pages on its first opening again, so the flag must start over
    // with it.
    m_bDrawn = false;
    m_PageMarks.clear();
}

// The order matters: the page data gives the number of marks and of list items, and snapping and
// the page handler are in place before Init. The first mark is lit by hand at the end, without
// waiting for a page change.
void collect_wnd::InitScrollView() {
    m_BigListDatas = CollectManager::Pages();
    InitScrollBtn();
    if (ListView* list = m_View.m_page_list) {
        list->SetSnapping(kPageByPage);
        list->onPageChanged.Add(this, [this](int page) { ShowPageMark(page); });
        list->Init(static_cast<int>(m_BigListDatas.size()),
                   [this](ListView& pages, int index) { return OnBigGetItemByIndex(pages, index); });
    }
    ShowPageMark(0);
}

void collect_wnd::InitScrollBtn() {
    Image* mark = m_View.m_page_btn;
    Image* root = m_View.m_page_btn_root;
    if (!mark || !root)
        return;
    // The template serves as the first mark, so three pages need two copies.
    m_PageMarks = {&mark->GetObject()};
    while (m_PageMarks.size() < m_BigListDatas.size())
        m_PageMarks.emplace_back(&Scene::Instantiate(mark->GetObject(), &root->GetObject()));
}

void collect_wnd::ShowPageMark(int page) {
    for (size_t i = 0; i < m_PageMarks.size(); ++i) {
        if (Image* mark = RenderAPI::GetComponent<Image>(m_PageMarks[i].Get()))
            mark->SetColor(static_cast<int>(i) == page ? kWhite : kWhite.WithAlpha(0.35f));
    }
}

ListItem* collect_wnd::OnBigGetItemByIndex(ListView& list, int index) {
    if (index < 0 || index >= static_cast<int>(m_BigListDatas.size()))
        return nullptr;
    ListItem* item = list.NewItem("ItemPrefab1");
    if (item)
        OnRefreshOnePage(index, *item);
    return item;
}

// A page with four monsters shows cells 0 to 3 and hides 4 to 8. The state is set for each cell in
// both directions, because a reused item may have shown a fuller or an emptier page.
void collect_wnd::OnRefreshOnePage(int page, ListItem& item) {
    const std::vector<int>& monsters = m_BigListDatas[page];
    const std::vector<SceneObject*> cells = CellsOf(item);
    for (size_t j = 0; j < cells.size(); ++j) {
        RenderAPI::SetActive(cells[j], j < monsters.size());
        if (j < monsters.size() && cells[j])
            OnCell(monsters[j], *cells[j]);
    }
}

void collect_wnd::OnCell(int monsterId, SceneObject& object) {
    const t_monsterBeanHF* row = t_monsterBeanHF::GetConfig(monsterId);
    if (!row)
        return;
    const auto cell = BindView<Cell>(object);
    const bool met = CollectManager::IsUnlock(monsterId);
    const bool boss = row->t_monster_type == kBoss;
    PointerListener& touch = PointerListener::Get(object);
    if (met) {
        SetImage(cell.m_ItemIcon, row->t_res_icon, Tool::GetAssetName(row->t_res_icon));
        RenderAPI::SetTextLan(cell.m_TextName, row->t_name);
        // The view of the cell is copied into the handler, as the local one is gone by the time of
        // a click.
        touch.SetClickHandler(Guarded(this, [monsterId, &touch, cell] {
            // Swiping the list can begin on a cell, so a touch that was a drag must not open the
            // monster.
            if (touch.IsDrag())
                return;
            UIManager::OpenWindow("monster_info_wnd", nullptr, {monsterId});
            // The monster is marked as viewed before the red mark is refreshed, so that the
            // refresh can take it into account. The cell's own mark is hidden directly, without
            // redrawing the page.
            CollectManager::ViewMonster(monsterId);
            RenderAPI::SetActive(cell.m_new_icon, false);
            battle_more_wnd::GetInstanceAndCreate()->RefreshCollectRed();
        }));
    } else {
        // A monster whose own name is the unknown one keeps its picture.
        if (row->t_name == TextId::kUnknownMonster)
            SetImage(cell.m_ItemIcon, row->t_res_icon, Tool::GetAssetName(row->t_res_icon));
        else
            SetImage(cell.m_ItemIcon, kUnknownHead, "unknown");
        RenderAPI::SetTextLan(cell.m_TextName, TextId::kUnknownMonster);
        // A reused cell may still have the handler of a met monster, which would open that
        // monster's window.
        touch.SetClickHandler(nullptr);
    }
    SetImage(cell.m_itemback, kSprites, boss ? "boss_back" : "monster_back");
    RenderAPI::SetActive(cell.m_boss_icon, boss);
    RenderAPI::SetActive(cell.m_new_icon, CollectManager::IsNew(monsterId));
}

} // namespace spire
