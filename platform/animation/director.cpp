/*
 * Plays the clips of a sequence along game time. Play builds one list of behaviours in order of
 * start, and each Step moves the time on through Sweep, which calls the clips that are due. The
 * list lasts until Stop, so a list without `playing` means paused.
 */
#include "platform/animation/director.h"

#include "platform/base/engine_local.h"
#include "platform/object/methods.h"
#include "platform/scene/game_time.h"
#include "platform/scene/step_list.h"

namespace Platform {
namespace {

EngineLocal<StepList<Director>> enabledDirectors;

}  // namespace

void Director::StepAll() {
    enabledDirectors->ForEach([](Director& director) { director.Step(); });
}

void Director::Enabled() {
    enabledDirectors->Add(*this);
    if (playOnEnable) Play();
}

void Director::Disabled() {
    enabledDirectors->Remove(*this);
    Stop();
}

void Director::Play() {
    playing = bool(sequence);
    // A list that is still there keeps its time and its entered clips, so playing goes on from
    // them.
    if (!playing || run) return;
    run = std::make_shared<Run>();
    for (const Ref<SequenceTrack> track : sequence->tracks) {
        if (!track) continue;
        for (const SequenceClip& clip : track->clips) {
            if (clip.asset)
                run->push_back({track, clip.start, clip.start + clip.duration, clip.asset->MakeBehaviour(Owner())});
        }
    }
    // Clips with the same start keep the order of their tracks.
    std::ranges::stable_sort(*run, {}, &RunningClip::start);
}

void Director::Stop() {
    playing = false;
    run.reset();
    time = 0;
}

void Director::Step() {
    if (!playing || Time::Delta() == 0) return;
    const double length = sequence ? sequence->Length() : 0, to = time + Time::Delta();
    // The clips see the exact end before the director loops or stops. With a length of 10 and `to`
    // at 10.3, this sweeps to 10 and the loop below goes on to 0.3.
    if (!Sweep(std::min(to, length)) || to < length) return;
    if (!loop || length <= 0) return Stop();

    time = 0;
    for (RunningClip& clip : *run) clip.entered = false;
    Sweep(std::fmod(to, length));
}

bool Director::Sweep(double to) {
    // Holds the list while clips run, since Stop lets go of the director's own reference.
    const std::shared_ptr<Run> swept = run;
    const double from = std::exchange(time, to);
    for (RunningClip& clip : *swept) {
        // A clip shorter than the step may already be over, but until it has been entered it still
        // gets its one call.
        if (clip.start > to || (clip.entered && clip.end <= from)) continue;
        const Ref<Object>* bound = clip.track ? bindings.Find(clip.track->name) : nullptr;
        Guarded(this, [&] {
            if (!std::exchange(clip.entered, true)) clip.behaviour->OnPlay();
            clip.behaviour->ProcessFrame(bound ? *bound : nullptr);
        });
        // The list differs after a stop, even if Play has already built another.
        if (run != swept || !playing) return false;
    }
    return true;
}

void Director::Describe(Fields& fields) {
    fields("sequence", sequence);
    fields("bindings", bindings);
    fields("playOnEnable", playOnEnable);
    fields("loop", loop);
}

void Director::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("Play", &Director::Play);
    methods("Pause", &Director::Pause);
    methods("Stop", &Director::Stop);
}

}  // namespace Platform
