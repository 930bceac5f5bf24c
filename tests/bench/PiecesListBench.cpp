// How smoothly the lists of pieces scroll with 2,000 pieces in the bag: a frame of logic and drawing while a finger
// drags the list up and down, and the opening that builds the list; each beside the same with 20 pieces. Run by hand:
// build/tests/pieces_bench.
#include "battle/driver/BattleManager.h"
#include "engine/Engine.h"
#include "framework/save/SaveManager.h"
#include "growth/pieces/PieceSlots.h"
#include "screens/growth/pieces/keji_pieces_wnd.h"
#include "screens/growth/pieces/tower_pieces_wnd.h"
#include "ui/common/WindowTest.h"

#include <benchmark/benchmark.h>

namespace spire {
namespace {

constexpr int kPieces = 2000;
constexpr int kFirepower = 3, kCell = 4;
// Tech pieces of every sub-type, and chips of every kind.
constexpr int kTechItems[] = {5011, 5012, 5015, 5016, 5017, 5018, 5019, 5020, 5021, 5022};
constexpr int kChipItems[] = {6001, 6002, 6003, 6004, 6005, 6009, 6010, 6012};

class ListBench : public WindowTest {
public:
    ListBench() {
        BattleManager::m_Battle = std::make_unique<IBattle>();
        BattleManager::m_Battle->OnCreate(m_Save);
        SaveManager::GetInstance().InitBattle(m_Save);
        BattleManager::m_BattleType = BattleType::Normal;
        const BagManager::Item equipped = BagManager::AddItem(ItemType::k科技, 5016, 1);
        PieceSlots::Put(PieceSlots::kTech, kFirepower, kCell, equipped->m_ItemId, false);
        m_Equipped = equipped;
    }

    // So many pieces of each family in the bag, and no others.
    void Fill(int pieces) {
        BagManager::GetBag().m_Items.clear();
        for (int i = 0; i < pieces; ++i) {
            BagManager::AddItem(ItemType::k科技, kTechItems[i % std::size(kTechItems)], 1)->m_Level = 1 + i % 5;
            BagManager::AddItem(ItemType::x芯片, kChipItems[i % std::size(kChipItems)], 1);
        }
    }
    ~ListBench() override {
        UIManager::Destroy();
        BattleManager::m_Battle = nullptr;
    }
    void TestBody() override {}

    WindowPtr OpenStrengthen() {
        return Open<keji_pieces_equip_wnd>(nullptr, {UIPiecesOp::Strengthen, kFirepower, kCell, m_Equipped});
    }
    WindowPtr OpenChips() { return Open<tower_pieces_equip_wnd>(nullptr, {UIPiecesOp::Equip, 0, 0}); }
    // Until a closed window is gone, so that the next opening builds a new one.
    void Close(const WindowPtr& window) {
        UIManager::CloseWindow(window);
        Wait(1.5);
    }

    void Grab(const WindowPtr& window) {
        m_Finger = MiddleOf(In(window, "loop_list"));
        Pointer(Kind::PointerDown, m_Finger);
    }
    // One frame of the drag: forty units a frame, so that rows come and go, turning every half second.
    void DragFrame() {
        m_Finger.y += m_Frame++ / 25 % 2 == 0 ? 40.f : -40.f;
        Pointer(Kind::PointerMove, m_Finger);
        Engine::Current().Draw();
    }

private:
    std::shared_ptr<save_all> m_Save = std::make_shared<save_all>();
    BagManager::Item m_Equipped;
    Vec2 m_Finger;
    int m_Frame = 0;
};

// Made by `main`, and gone before the statics that it uses.
ListBench* s_Bench = nullptr;

ListBench& Bench() {
    return *s_Bench;
}

void ScrollTheTechFood(benchmark::State& state) {
    Bench().Fill(static_cast<int>(state.range(0)));
    const WindowPtr window = Bench().OpenStrengthen();
    Bench().Grab(window);
    for (auto _ : state)
        Bench().DragFrame();
    Bench().Close(window);
}

void ScrollTheChips(benchmark::State& state) {
    Bench().Fill(static_cast<int>(state.range(0)));
    const WindowPtr window = Bench().OpenChips();
    Bench().Grab(window);
    for (auto _ : state)
        Bench().DragFrame();
    Bench().Close(window);
}

// Sorting the whole bag, and building the rows in sight.
void OpenTheTechFood(benchmark::State& state) {
    Bench().Fill(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const WindowPtr window = Bench().OpenStrengthen();
        state.PauseTiming();
        Bench().Close(window);
        state.ResumeTiming();
    }
}

// With a handful of pieces beside the 2,000, so that what the bag's size costs shows.
BENCHMARK(ScrollTheTechFood)->Arg(20)->Arg(kPieces)->Unit(benchmark::kMillisecond)->Iterations(500);
BENCHMARK(ScrollTheChips)->Arg(20)->Arg(kPieces)->Unit(benchmark::kMillisecond)->Iterations(500);
BENCHMARK(OpenTheTechFood)->Arg(20)->Arg(kPieces)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int RunBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    {
        ListBench bench;
        s_Bench = &bench;
        benchmark::RunSpecifiedBenchmarks();
        s_Bench = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}

} // namespace spire

// A failure ends the run with its message, which is all a bench needs.
int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    return spire::RunBenchmarks(argc, argv);
}
