#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/playing_level_data.h"
#include "defs/catalogue/level_def.h"
#include "leagues/api/leagues_api.h"
#include "services/web/request_manager.h"
#include "support/pictures.h"

namespace TansyBrook {

/// A leaderboard that answers from a script: each request takes the next answer queued for its end point, and none
/// left is a failed send. What was asked is kept.
class FakeLeaderboard final : public IRequestManager {
public:
    struct Sent {
        std::string EndPoint;
        FormFields Fields;
        int Timeout = 0;
        /// 0 for a single send.
        int Step = 0;

        std::string Field(const std::string& name) const {
            for (const auto& [key, value] : Fields) {
                if (key == name)
                    return value;
            }
            return "<none>";
        }
        std::vector<std::string> Names() const {
            std::vector<std::string> names;
            for (const auto& field : Fields)
                names.push_back(field.first);
            return names;
        }
    };

    static constexpr char Key[] = "0123456789abcdefghij";

    const std::string& BaseURL() const override { return _url; }
    Task<SendResult<>> SendAsync(RequestType, Ref<IRequest> request, CancellationToken) override {
        if (Latency > 0)
            co_await Delay(Latency);
        co_return Answer(request, 0);
    }
    Task<SendResult<>> SendRepeatedlyAsync(RequestType, Ref<IRequest> request, int step, int,
                                           CancellationToken) override {
        if (Latency > 0)
            co_await Delay(Latency);
        co_return Answer(request, step);
    }

    /// Queues a JSON answer for an end point such as "/save".
    void Queue(const std::string& endPoint, std::string json) { _answers[endPoint].push_back(std::move(json)); }
    std::vector<std::string> EndPoints() const {
        std::vector<std::string> endPoints;
        for (const Sent& sent : Requests)
            endPoints.push_back(sent.EndPoint);
        return endPoints;
    }

    /// A client of this leaderboard, with the shipped end points.
    Ref<LeaguesAPI> Client() {
        return New<LeaguesAPI>(Ref<IRequestManager>(this), Key, "B", "/registration", "/save", "/load", "/delete",
                               "/config", "1.0");
    }

    std::vector<Sent> Requests;
    /// Seconds before each answer arrives.
    double Latency = 0;

private:
    SendResult<> Answer(const Ref<IRequest>& request, int step) {
        Requests.push_back({request->GetEndPoint(), request->GetFields(), request->Timeout, step});
        std::deque<std::string>& answers = _answers[request->GetEndPoint()];
        if (answers.empty())
            return SendResult<>::Failed("no answer");
        std::string answer = std::move(answers.front());
        answers.pop_front();
        return SendResult<>::Succeeded(std::move(answer));
    }

    std::string _url = "http://127.0.0.1:1/leagues";
    std::map<std::string, std::deque<std::string>> _answers;
};

/// A picture of this many segments that has just ended.
inline Ref<PlayingLevelData> EndedPicture(int segments, bool completed = true) {
    const auto playing = New<PlayingLevelData>();
    const auto def = New<LevelDef>();
    def->SegmentsCount = segments;
    playing->Level = New<LevelData>(0, def, TestPictures::File({2, 2}));
    playing->Result = New<EndGameResult>();
    playing->Result->IsCompleted = completed;
    return playing;
}

} // namespace TansyBrook
