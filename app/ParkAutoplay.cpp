#include "app/ParkAutoplay.h"

#include <cmath>

#include "engine/Engine.h"
#include "foundation/AddOns/MovementHandler.h"
#include "foundation/AddOns/Prefs.h"
#include "park/Camera/CameraManager.h"
#include "park/CashSystem/CashContainerHandler.h"
#include "park/Data/DataManager.h"
#include "park/Data/ParkSaveFile.h"
#include "park/Player/PlayerController.h"

namespace {
// How long the character waits at a pile for cash before it walks on.
constexpr float kWaitAtPile = 8.0f;
constexpr float kWalkLimit = 20.0f;
}  // namespace

int ParkOutcome::collected() const {
    int sum = 0;
    for (const PilePick& p : picks)
        sum += p.amount;
    return sum;
}

std::string ParkOutcome::Describe() const {
    std::string out;
    for (const PilePick& p : picks)
        out += text::Format("{0:F2} s: picked {1} at {2}, wallet {3}\n", p.seconds, p.amount, p.pile, p.wallet);
    std::string piles;
    for (size_t i = 0; i < savedPiles.size(); ++i)
        piles += (i ? ", " : "") + std::to_string(savedPiles[i]);
    out += text::Format(
        "park autoplay: {0} picks, {1} cash collected, {2} bills flown, wallet {3} -> {4}; saved wallet {5}, piles "
        "[{6}]",
        static_cast<int>(picks.size()), collected(), billsFlown, walletAtStart, walletAtEnd, savedWallet, piles);
    return out;
}

namespace ParkAutoplay {

bool SteerTowards(ParkScene::Scene& scene, Vector3 target, float reach) {
    if (!scene.player || !scene.joystick) return false;
    const Vector3 at = scene.player->transform()->position();
    const Vector3 way{target.x - at.x, 0.0f, target.z - at.z};
    if (way.magnitude() <= reach) {
        scene.joystick->Release();
        return true;
    }
    const Camera* camera = CameraManager::MainCamera();
    const float cameraYaw = camera ? camera->transform()->eulerAngles().y : 0.0f;
    const float angle = (std::atan2(way.x, way.z) * Mathf::Rad2Deg - cameraYaw) * Mathf::Deg2Rad;
    scene.joystick->Hold({std::sin(angle), std::cos(angle)});
    return false;
}

ParkOutcome Play(ParkScene::Scene& scene, float dt, int rounds, int maxFrames) {
    ParkOutcome o;
    auto out = [&] { return maxFrames > 0 && o.frames >= maxFrames; };
    // Every frame notes the piles picked in it, with what the wallet gained.
    std::vector<bool> picking(scene.piles.size(), false);
    auto step = [&] {
        const int wallet = DataManager::UserCash;
        Engine::StepFrame(dt);
        ++o.frames;
        for (size_t i = 0; i < scene.piles.size(); ++i) {
            const bool now = scene.piles[i]->isPicking();
            if (now && !picking[i]) {
                o.picks.push_back({scene.piles[i]->gameObject()->name, DataManager::UserCash - wallet,
                                   DataManager::UserCash, Time::time()});
                o.billsFlown += static_cast<int>(scene.piles[i]->cashHolders.size());
            }
            picking[i] = now;
        }
    };
    // The park's first frame loads its data; the splash shows the restored piles.
    step();
    o.walletAtStart = DataManager::UserCash;
    for (int round = 0; round < rounds && !out(); ++round) {
        for (CashContainerHandler* pile : scene.piles) {
            const Vector3 spot = pile->transform()->position();
            float walked = 0.0f;
            while (!SteerTowards(scene, spot, 0.6f) && walked < kWalkLimit && !out()) {
                step();
                walked += dt;
            }
            scene.joystick->Release();
            const int before = DataManager::UserCash;
            float waited = 0.0f;
            // Stands in the pile until its cash has come (the pile is picked at once).
            while (DataManager::UserCash == before && waited < kWaitAtPile && !out()) {
                step();
                waited += dt;
            }
        }
    }
    o.walletAtEnd = DataManager::UserCash;
    // The phone goes to the background: the park saves.
    Application::SetPaused(true);
    step();
    Application::SetPaused(false);
    step();
    o.savedWallet = AddOns::Prefs::HI_UserCash();
    if (scene.data) {
        const ThemePark saved = ParkSaveFile::Load(scene.data->dataFileName()).park;
        if (Length(saved.entryGates) > 0) o.savedPiles.push_back((*saved.entryGates)[0].savedCashValue);
        if (Length(saved.rideZones) > 1) {
            o.savedPiles.push_back((*saved.rideZones)[1].rideCashValue);
            o.savedPiles.push_back((*saved.rideZones)[1].shopCashValue);
        }
    }
    return o;
}

}  // namespace ParkAutoplay
