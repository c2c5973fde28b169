/*
 * Builds a race scene on a freshly reset engine, drives it frame by frame and gathers places,
 * finish frames, shapes and a hash of the motion. The Race constructor does all the setup;
 * StepFrame is then called until over() is true, and outcome() turns the recorded crossings into
 * places. The crossings are static and each constructor resets the engine, so only one Race can be
 * in use at a time. Run wraps the whole sequence, and the JSON functions store and restore its
 * result.
 */
#include "tests/support/RaceOutcomes.h"

#include <algorithm>
#include <bit>

#include "content/race/RaceLayers.h"
#include "content/race/RaceParts.h"
#include "content/race/TrackSections.h"
#include "content/race/VehicleAssets.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/core/BuildScope.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/AddOns/Prefs.h"
#include "foundation/GameManager.h"
#include "race/Level/FinishPointHandler.h"
#include "race/Level/LevelGeneratorManager.h"
#include "race/Level/LevelHelper.h"
#include "race/Level/LevelManager.h"
#include "race/Level/LevelSets.h"
#include "race/Player/VehicleController.h"

namespace RaceOutcomes {

namespace {

// Notes who crosses the finish line and on which frame, in the order the engine delivers
// the crossings; it completes nothing.
class FinishRecorder : public Behaviour {
public:
    struct Crossing {
        VehicleController* racer;
        int frame;
    };
    // Static, so the list outlives a race; the Race constructor clears it.
    static inline std::vector<Crossing> crossings;
    static inline int startFrame = 0;

protected:
    void OnTriggerEnter(Collider& other) override {
        auto* racer = other.gameObject()->GetComponentInParent<VehicleController>();
        if (!racer) return;
        // A racer counts once, at its first contact, which lets over() compare the length of this
        // list with the number of racers.
        for (const Crossing& c : crossings)
            if (c.racer == racer) return;
        crossings.push_back({racer, Time::frameCount() - startFrame});
    }
};

void RegisterTemplates() {
    TrackSections::RegisterTemplates();
    PrefabRegistry::Register(Prefab(std::string(ToString(ObstacleType::FinishPoint)), [] {
        GameObject* root = Instantiate(TrackSections::Template(ObstacleType::FinishPoint));
        if (!root) return root;
        // Without a child named "FinishLine" the section is returned with no recorder on it.
        if (Transform* line = root->transform()->Find("FinishLine")) line->gameObject()->AddComponent<FinishRecorder>();
        return root;
    }));
}

std::string SetPath(const std::string& contentDir, const std::string& set) {
    return contentDir + "/" + set;
}

void Mix(uint64_t& h, float f) {
    // FNV-1a over the float's bits.
    uint32_t bits = std::bit_cast<uint32_t>(f);
    // Lowest byte first: 1.0f is 0x3f800000 and goes in as 00, 00, 80, 3f. Because bits are
    // hashed, even 0.0 and -0.0 give different results.
    for (int i = 0; i < 4; ++i) {
        h ^= (bits >> (8 * i)) & 0xffu;
        h *= 1099511628211ull;
    }
}

void MixRacer(uint64_t& h, VehicleController* racer) {
    Transform* t = racer->transform();
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w})
        Mix(h, f);
    if (Rigidbody* rb = racer->rigidbody.Get()) {
        Vector3 v = rb->velocity();
        for (float f : {v.x, v.y, v.z})
            Mix(h, f);
    }
}

}  // namespace

std::vector<std::string> ShippedSets() {
    return {LevelSets::kDefaultSet, LevelSets::kShortSet, LevelSets::kFasterSets[0], LevelSets::kFasterSets[1],
            LevelSets::kFasterSets[2]};
}

int LevelCount(const std::string& contentDir, const std::string& set) {
    return static_cast<int>(LevelSets::LoadFile(SetPath(contentDir, set)).size());
}

// The shape handlers keep references into out.racers, so this state must stay at one address while
// they are hooked. The list all is cut down to the racers that race, while listened keeps every
// hooked one.
struct Race::State {
    RaceOutcome out;
    std::vector<VehicleController*> all;
    std::vector<Ref<VehicleController>> listened;
    std::vector<VehicleType> offered;
    float frameTime = kFrameTime;
    int limit = 0;
    uint64_t hash = 14695981039346656037ull;
    bool finished = false;
};

Race::Race(const Request& request) : _state(std::make_unique<State>()) {
    State& s = *_state;
    EngineOptions options;
    options.dataDir = request.dataDir;
    options.randomSeed = request.seed;
    Engine::ResetForTests(options);
    PlayerPrefs::DeleteAll();
    FinishRecorder::crossings.clear();
    // The level at that index of the set, as the generator picks the saved level.
    AddOns::Prefs::SetCurrentLevelIndexPlaying(request.levelIndex);
    AddOns::Prefs::SetPreviousLevelIndexCompleted(-1);

    RaceOutcome& out = s.out;
    out.set = request.set;
    out.levelIndex = request.levelIndex;
    out.seed = request.seed;
    s.frameTime = request.frameTime;
    // The time limit as whole frames, with any fraction dropped: a frame time of 0.03125 s gives
    // 120 / 0.03125 = 3840.
    s.limit = static_cast<int>(kLimitSeconds / request.frameTime);

    RaceLayers::Configure();
    RegisterTemplates();
    RacerTemplate::Racers racers;
    LevelManager* levelManager = nullptr;
    LevelGeneratorManager* generator = nullptr;
    {
        // Inside the scope the vehicle data, level helper and level list are in place before Awake
        // runs.
        BuildScope scope;
        auto* gameManager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gameManager->vehicleData = VehicleAssets::Load(request.contentDir);
        levelManager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        RaceParts::BuildStartPoints(*levelManager, TrackSections::kPlayerStartZ);
        racers = RaceParts::BuildRacersInLanes(TrackSections::kPlayerStartZ);
        GameObject* g = GameObject::Create("LevelGenerator");
        generator = g->AddComponent<LevelGeneratorManager>();
        generator->levelHelper = GameObject::Create("Level", g->transform())->AddComponent<LevelHelper>();
        generator->levelsData = LevelSets::LoadFile(SetPath(request.contentDir, request.set));
    }
    // Whatever the templates carry for the level end stays out of this race.
    for (FinishPointHandler* h : FindObjectsOfType<FinishPointHandler>(true))
        Object::Destroy(h);
    // These two frames run before the start and enter neither out.frames nor the hash.
    Engine::StepFrames(2, kFrameTime);

    std::vector<VehicleController*>& all = s.all;
    all.push_back(racers.player);
    all.insert(all.end(), racers.computers.begin(), racers.computers.end());
    // Runs before the list is cut, so racers that stay out are named and hooked too.
    for (size_t i = 0; i < out.racers.size() && i < all.size(); ++i) {
        RacerOutcome& r = out.racers[i];
        VehicleController* racer = all[i];
        r.name = racer->gameObject()->name;
        racer->UpdateVehicleEvent.Add(racer, "RaceOutcomes",
                                      [&r, racer] { r.shapes.push_back(racer->currentVehicleType); });
        s.listened.push_back(racer);
    }
    // Clamped so that the player is always in: 0 races the player alone, 2 adds the first computer
    // racer, and a number above the list's size races them all.
    const size_t racing = static_cast<size_t>(std::clamp(request.racers, 1, static_cast<int>(all.size())));
    for (size_t i = racing; i < all.size(); ++i)
        all[i]->gameObject()->SetActive(false);
    all.resize(racing);

    // The start: the level in play, every racer racing as the human with its running
    // animation on.
    levelManager->currentLevelState = LevelState::InPlay;
    for (VehicleController* racer : all) {
        racer->gameObject()->SetActive(true);
        racer->InitializeVehicle(VehicleType::Human);
        if (Animator* a = racer->animator()) a->SetBool("isGameStarted", true);
    }
    // Inserted at the front, so the starting shape leads even if the event has already appended
    // shapes during the setup.
    for (size_t i = 0; i < all.size(); ++i)
        out.racers[i].shapes.insert(out.racers[i].shapes.begin(), all[i]->currentVehicleType);
    FinishRecorder::startFrame = Time::frameCount();
    // A copy taken once; StepFrame checks the player's choice against it.
    s.offered = generator->availableVehicles;
}

// The handlers point into _state, so they must be removed before it is freed. A Ref that no longer
// holds a racer is skipped.
Race::~Race() {
    for (const Ref<VehicleController>& racer : _state->listened)
        if (racer) racer->UpdateVehicleEvent.Remove(racer.Get(), "RaceOutcomes");
}

bool Race::over() const {
    return _state->out.frames >= _state->limit || FinishRecorder::crossings.size() >= _state->all.size();
}

void Race::StepFrame() {
    State& s = *_state;
    // The player who follows the tutorial hand, until the finish line.
    VehicleController* player = s.all.front();
    bool crossed = std::any_of(FinishRecorder::crossings.begin(), FinishRecorder::crossings.end(),
                               [&](const FinishRecorder::Crossing& c) { return c.racer == player; });
    VehicleType wanted = player->_recommendedVehicle;
    // Switches only to a vehicle the level offers, and before the engine steps, so the coming
    // frame already runs with the new shape.
    if (!crossed && wanted != player->currentVehicleType &&
        std::find(s.offered.begin(), s.offered.end(), wanted) != s.offered.end())
        player->UpdateVehicle(wanted);
    Engine::StepFrame(s.frameTime);
    ++s.out.frames;
    // The hash depends on order, so racers are mixed in the fixed order of the list, after the
    // frame has moved them.
    for (VehicleController* racer : s.all)
        MixRacer(s.hash, racer);
}

const RaceOutcome& Race::outcome() {
    State& s = *_state;
    RaceOutcome& out = s.out;
    out.trajectoryHash = s.hash;
    // May be called in mid-race: places are worked out again on each call until the race is over,
    // then kept. The hash above is refreshed every time.
    if (s.finished) return out;
    for (size_t place = 0; place < FinishRecorder::crossings.size(); ++place) {
        const FinishRecorder::Crossing& c = FinishRecorder::crossings[place];
        auto it = std::find(s.all.begin(), s.all.end(), c.racer);
        if (it == s.all.end()) continue;
        RacerOutcome& r = out.racers[static_cast<size_t>(it - s.all.begin())];
        r.place = static_cast<int>(place) + 1;
        r.finishFrame = c.frame;
    }
    s.finished = over();
    return out;
}

RaceOutcome Run(const Request& request) {
    Race race(request);
    while (!race.over())
        race.StepFrame();
    // Copied out, since outcome() returns a reference into the race, which is destroyed on return.
    RaceOutcome out = race.outcome();
    return out;
}

nlohmann::json ToJson(const RaceOutcome& o) {
    nlohmann::json racers = nlohmann::json::array();
    // Racers that never crossed are written too, with place 0 and finishFrame -1.
    for (const RacerOutcome& r : o.racers) {
        nlohmann::json shapes = nlohmann::json::array();
        for (VehicleType v : r.shapes)
            shapes.push_back(std::string(ToString(v)));
        racers.push_back({{"name", r.name}, {"place", r.place}, {"finishFrame", r.finishFrame}, {"shapes", shapes}});
    }
    return {{"set", o.set}, {"levelIndex", o.levelIndex}, {"seed", o.seed}, {"frames", o.frames}, {"racers", racers}};
}

RaceOutcome FromJson(const nlohmann::json& j) {
    RaceOutcome o;
    o.set = j.at("set").get<std::string>();
    o.levelIndex = j.at("levelIndex").get<int>();
    o.seed = j.at("seed").get<uint64_t>();
    o.frames = j.at("frames").get<int>();
    const nlohmann::json& racers = j.at("racers");
    // Surplus racers in the JSON are ignored and absent ones keep their defaults, but a missing
    // key makes at() throw.
    for (size_t i = 0; i < o.racers.size() && i < racers.size(); ++i) {
        RacerOutcome& r = o.racers[i];
        r.name = racers[i].at("name").get<std::string>();
        r.place = racers[i].at("place").get<int>();
        r.finishFrame = racers[i].at("finishFrame").get<int>();
        // A shape name that is not recognised is read as Human.
        for (const nlohmann::json& s : racers[i].at("shapes"))
            r.shapes.push_back(VehicleTypeFromName(s.get<std::string>()).value_or(VehicleType::Human));
    }
    return o;
}

}  // namespace RaceOutcomes
