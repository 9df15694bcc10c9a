/*
 * Runs each HTTP GET as a routine on a loader object shared within the current world. Load finds
 * or makes that object and starts Loading, which sleeps until the request ends and then reports to
 * the callback.
 */
#include "game/foundation/web/WWWLoader.h"

#include "engine/web/WebRequest.h"

namespace Game::Scripts::Tools::WWWLoaderTool {
namespace {

struct LoaderState {
  Engine::Ref<WWWLoader> instance;
};

}  // namespace

WWWLoader& WWWLoader::Instance() {
  LoaderState& state = Engine::World::Current().Service<LoaderState>();
  // The reference tests empty once the object is gone, and a new loader is then made.
  if (WWWLoader* live = state.instance.Get()) return *live;
  Engine::GameObject* object = Engine::GameObject::Create("WWWLoader");
  auto* loader = object->AddComponent<WWWLoader>();
  Engine::MarkSurvivesSceneLoads(object);
  state.instance = loader;
  return *loader;
}

int WWWLoader::TimeLimitSeconds(float breakTime) {
  // The bounds keep the cast within an int, and NaN fails both comparisons. 20.9 gives 20; 0.5
  // gives 0, no limit.
  return breakTime >= 1.0f && breakTime < 2147483520.0f ? static_cast<int>(breakTime) : 0;
}

void WWWLoader::Load(std::string link, float breakTime, Callback callback, std::size_t maxAnswerBytes) {
  WWWLoader& loader = Instance();
  loader.StartRoutine(loader.Loading(std::move(link), breakTime, std::move(callback), maxAnswerBytes));
}

// Parameters are held by value because the routine outlives the call to Load.
Engine::Routine WWWLoader::Loading(std::string link, float breakTime, Callback callback, std::size_t maxAnswerBytes) {
  auto request = Engine::WebRequest::Get(std::move(link));
  request->timeout = TimeLimitSeconds(breakTime);
  request->maxAnswerBytes = maxAnswerBytes;
  co_await request->SendWebRequest();
  WWWLoaderResult result;
  if (request->result() == Engine::WebRequestResult::Success) {
    result.Status = WWWLoaderResultStatus::Success;
    result.Result = request->text();
  }
  if (callback) callback(std::move(result));
}

}  // namespace Game::Scripts::Tools::WWWLoaderTool
