/*
 * Builds behaviour graphs as JSON text, runs them tick by tick and compares the result with short
 * traces of what ran, what was aborted and what the graph answered. The first tests call the
 * graph's Execute directly, so one call is one tick. The agent tests step the world instead and
 * leave it to the agent when a pass runs. Those in between load graphs from files and check the
 * links, node lists and refusals that reading produces.
 */
#include <set>

#include "platform/content/assets.h"
#include "platform/scene/game_time.h"
#include "tests/modules/behavior/graphs.h"

namespace Testing {
namespace {

using namespace Tessera::Behavior;

// A letter's position is the numeric value of a Node::Return, and casts go both ways: ScriptedNode
// turns "S" into Return(2), and Trace turns that answer back into "S". The order must stay in step
// with the enum.
constexpr std::string_view LETTERS = "NFSR";

/// Gives its `answers` in turn, and the last one from then on. It logs its label when it runs, and with a "!" when it
/// is aborted.
class ScriptedNode : public Node {
public:
    // Each letter of `answers` must occur in LETTERS. With "RF" the runs answer R, F, F and so on.
    // At least one letter is needed, because `size() - 1` would wrap round on an empty string.
    std::string label, answers;

    void Describe(Fields& fields) override {
        fields("label", label);
        fields("answers", answers);
    }
    // Logs even when this node has not run, so a trace also shows which siblings a composite
    // aborts without having reached them.
    void AbortNode(Ref<SceneObject>, Agent&) override { Log::Info("!" + label); }
    Return UpdateNode(Ref<SceneObject>, Agent&) override {
        Log::Info(label);
        return Return(LETTERS.find(answers[std::min(runs++, answers.size() - 1)]));
    }

private:
    // Nothing here sets this back, so a repeated pass goes on in the script where the previous one
    // stopped.
    std::size_t runs = 0;
};

std::string Leaf(std::string_view label, std::string_view answers) {
    return fmt::format(R"({{"$type": "ScriptedNode", "label": "{}", "answers": "{}"}})", label, answers);
}

// `graph` goes in unquoted, so it can be an inline graph, `null`, or a name that brings its own
// quotes and refers to a graph file.
std::string Nested(std::string_view graph) {
    return fmt::format(R"({{"$type": "NodeBehaviorGraph", "behaviorGraph": {}}})", graph);
}

struct Scripted : World {
    // The type must be known before AddAgent reads a graph that names it.
    Scripted() { Register<ScriptedNode>(); }

    /// For each tick, what ran and then the graph's answer. Nothing is reset in between.
    std::string Trace(std::string_view top, int ticks) {
        Agent& agent = AddAgent(*this, top);
        std::vector<std::string> trace;
        while (ticks-- > 0) {
            // The world is not stepped here, so exactly one pass lies between two entries of the
            // trace.
            const Node::Return answer = agent.behaviorGraph->Execute(agent.Owner(), agent);
            trace.push_back(Said(*this) + LETTERS[int(answer)]);
        }
        return fmt::format("{}", fmt::join(trace, " "));
    }
};

// In "ab!cR", a answered F, b answered R, the selector aborted c, and the graph is still running.
// A root with no output, or with two, runs nothing and answers N.
TEST(BehaviorGraph, EachNodeFollowsItsRule) {
    const auto a = [](std::string_view answers) { return Leaf("a", answers); };
    const auto b = [](std::string_view answers) { return Leaf("b", answers); };
    const std::string c = Leaf("c", "S");
    // A selector that settles on a child aborts those after it. A failing sequence also aborts the
    // child that failed, hence "ab!b!cF", while a running one aborts nothing. N lets both go on to
    // the next child. In a parallel, F beside N still counts as running. Once gives its final
    // answer again without running the leaf: "aF F". A Repeater with a count of 2 answers R even
    // on the tick that ends its second pass, and S on the next.
    const struct {
        std::string top, trace;
    } cases[] = {
        {Composite("Selector", a("FFS"), b("R"), c), "ab!cR ab!cR a!b!cS"},
        {Composite("Selector", a("NF"), b("FN")), "abF abN"},
        {Composite("Selector", "null", c), "cS"},
        {Composite("Sequence", a("SNS"), b("RSF"), c), "abR abcS ab!b!cF"},
        {Composite("Parallel", a("F"), b("RNSF")), "abR abR abS abF"},
        {Composite("Selector", ""), "S"},
        {Composite("Sequence", ""), "S"},
        {Composite("Parallel", ""), "S"},
        // An abort goes down through whatever has run, and only once.
        {Composite("Selector", a("FS"), Decorator("Invert", Composite("Parallel", b("R"), c))), "abcR a!b!cS aS"},
        {Composite("Selector", a("FS"), Nested(GraphOf(b("R")))), "abR a!bS aS"},

        {Decorator("Success", a("RFN")), "aR aS aS"},
        {Decorator("Fail", a("RSN")), "aR aF aF"},
        {Decorator("Running", a("SF")), "aR aR"},
        {Decorator("Invert", a("RNFS")), "aR aN aS aF"},
        {Decorator("Once", a("NRFS")), "aR aR aF F"},
        {Decorator("Repeater", a("RFS"), R"("count": 2,)"), "aR aR aR S"},
        {Decorator("Repeater", a("S")), "aR aR aR"},
        {Decorator("RepeatWhileSuccess", a("SNFS")), "aR aR aF F"},
        {Decorator("RepeatWhileFail", a("FRSF")), "aR aR aS S"},
        // A repeat makes those below it count their passes afresh.
        {Decorator("Repeater", Decorator("Once", a("S")), R"("count": 2,)"), "aR aR S"},

        {"", "N"},
        {Joined(a("S"), c), "N"},
        {Decorator("Invert", Joined(a("S"), c)), "S"},
        {R"({"$type": "NodeDecorator"})", "F"},
        {Nested("null"), "F"},
        {Nested("{}"), "S"},
        {R"({"$type": "NodeTask", "useConditionsList": true, "useActionsList": true})", "S"},
    };
    // The number of ticks comes from the expected trace: two spaces mean three ticks. Each case
    // gets a world of its own, so no log or script carries over.
    for (const auto& [top, trace] : cases) {
        EXPECT_EQ(Scripted().Trace(top, 1 + int(std::ranges::count(trace, ' '))), trace) << top;
    }
}

TEST(BehaviorGraph, ARandomOrderLastsForOnePass) {
    Scripted world;
    const std::string running =
        world.Trace(Composite("RandomSelector", Leaf("a", "R"), Leaf("b", "R"), Leaf("c", "R")), 9);
    // An entry is six characters, such as "b!a!cR", and a space, so entries start seven apart.
    // While the chosen child is running the pass is not over, and the order must not be drawn
    // again.
    for (int tick = 1; tick < 9; ++tick) EXPECT_EQ(running.substr(tick * 7, 6), running.substr(0, 6));

    const std::string passes =
        world.Trace(Composite("RandomSequence", Leaf("a", "S"), Leaf("b", "S"), Leaf("c", "S")), 60);
    std::set<std::string> orders;
    // An entry is now "abcS" and a space, and each tick completes a pass. If the six orders are
    // equally likely, 60 passes miss one of them about once in ten thousand runs.
    for (int pass = 0; pass < 60; ++pass) orders.insert(passes.substr(pass * 5, 3));
    EXPECT_THAT(orders, ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));

    EXPECT_THAT(Agent::GetRandomIndexArray(0), IsEmpty());
    EXPECT_THAT(Agent::GetRandomIndexArray(1), ElementsAre(0));
}

TEST(BehaviorGraph, ReadingFillsInTheLinks) {
    const std::string inner = With(R"("blackboard": [{"name": "inner", "type": "Bool"}])", GraphOf(""));
    World world({.files = {{"G.json", With(R"("blackboard": [{"name": "outer"}])",
                                           GraphOf(Composite("Sequence", Nested(inner), Task(""))))}}});
    const Ref<BehaviorGraph> graph = Assets::Load<BehaviorGraph>("G");
    const Ref<Node> sequence = graph->root->outputs[0];
    // The file lists no nodes, so the list is gathered from the root, parents before their
    // children. The nested graph's own root stays out of it.
    EXPECT_THAT(graph->nodes,
                ElementsAre(Ref<Node>(graph->root), sequence, sequence->outputs[0], sequence->outputs[1]));
    EXPECT_EQ(sequence->outputs[1]->input, sequence);
    EXPECT_EQ(sequence->outputs[1]->graph, graph);

    // A nested graph's items follow those of the graph around it.
    const std::vector<Blackboard::Item> items = graph->GetBlackboardItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].name + items[1].name, "outerinner");
}

TEST(BehaviorGraph, ReadingKeepsTheNodesThatAreListedAndTheirParents) {
    const std::string inner = With(R"("blackboard": [{"name": "inner", "type": "Bool"}])", GraphOf(""));
    // With `nodes` given, the list is kept as written, and the task that is inline under the root
    // is not added to it. No output leads to spare; it is known from the list and as the input of
    // task.
    World world({.files = {{"G.json", R"({"$type": "BehaviorGraph", "root": "@top", "nodes": [
        {"$type": "NodeTask", "$id": "task", "input": "@spare"},
        {"$type": "NodeBehaviorGraph", "$id": "spare", "behaviorGraph": )" +
                                          inner + R"(},
        {"$type": "NodeRoot", "$id": "top", "outputs": ["@task", {"$type": "NodeTask"}]}]})"}}});
    const Ref<BehaviorGraph> graph = Assets::Load<BehaviorGraph>("G");
    ASSERT_EQ(graph->nodes.size(), 3u);
    const Ref<Node> task = graph->nodes[0], spare = graph->nodes[1];
    EXPECT_EQ(graph->nodes[2], Ref<Node>(graph->root));
    // The `input` in the file wins, although the root has this task among its outputs. The inline
    // task names none and gets the root.
    EXPECT_EQ(task->input, spare);
    EXPECT_EQ(graph->root->outputs[1]->input, Ref<Node>(graph->root));
    EXPECT_EQ(spare->graph, graph);

    const std::vector<Blackboard::Item> items = graph->GetBlackboardItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].name, "inner");
}

TEST(BehaviorGraph, OneThatNestsItselfIsRefusedByName) {
    // Each of the 300 sequences points to the next by id, while all 301 nodes are written side by
    // side under the root. The JSON stays shallow and the graph becomes 301 nodes deep.
    std::vector<std::string> chain;
    for (int i = 0; i < 300; ++i) {
        chain.push_back(
            With(fmt::format(R"("$id": "n{}")", i), Composite("Sequence", fmt::format(R"("@n{}")", i + 1))));
    }
    chain.push_back(With(R"("$id": "n300")", Task("")));
    World world({.files = {
                     {"Self.json", GraphOf(Nested(R"("Self")"))},
                     {"Ping.json", GraphOf(Decorator("Once", Nested(R"("Pong")")))},
                     {"Pong.json", GraphOf(Nested(R"("Ping")"))},
                     {"Loop.json", GraphOf(With(R"("$id": "top")", Composite("Sequence", R"("@top")")))},
                     {"Deep.json", GraphOf(fmt::format("{}", fmt::join(chain, ",")))},
                     {"Twice.json", GraphOf(Composite("Sequence", Nested(R"("Leaf")"), Nested(R"("Leaf")")))},
                     {"Leaf.json", GraphOf(Task(""))},
                 }});
    // The error names the graph that was asked for, even for Ping, whose cycle runs through Pong.
    // Twice shows that using one graph in two places is not a cycle.
    for (const std::string name : {"Self", "Ping", "Loop", "Deep"}) {
        EXPECT_FALSE(Assets::Load<BehaviorGraph>(name));
        EXPECT_THAT(world.TakeErrors(), testing::Contains(HasSubstr("the behaviour graph \"" + name + "\"")));
    }
    EXPECT_TRUE(Assets::Load<BehaviorGraph>("Twice"));
}

TEST(BehaviorAgent, OnCompleteSaysWhetherAPassIsRepeated) {
    // N and R do not finish a pass, so Stop with "NRF" still runs three times and ends at the F.
    // The fourth frame shows that nothing follows.
    const struct {
        std::string onComplete, answers, ran;
    } cases[] = {{"RepeatForever", "SF", "aaaa"},
                 {"RepeatWhileSuccess", "SF", "aa"},
                 {"RepeatWhileFail", "FFS", "aaa"},
                 {"Stop", "NRF", "aaa"}};
    for (const auto& [onComplete, answers, ran] : cases) {
        Scripted world;
        AddAgent(world, Leaf("a", answers), R"("onComplete": ")" + onComplete + "\",");
        world.Step(4);
        EXPECT_EQ(Said(world), ran) << onComplete;
    }
}

TEST(BehaviorAgent, ActionsStartStopResetAndRetimeIt) {
    Scripted world;
    Agent& agent = AddAgent(world, Composite("Sequence", Decorator("Once", Leaf("o", "S")), Leaf("r", "R")));
    // Runs one action with the agent as its "Invoker" and returns what the next frames log. The
    // leaf under Once tells whether state was reset: "orr" is a fresh start, "rr" a continued one.
    const auto after = [&](std::string_view action, std::string_view fields = "", int frames = 2) {
        RunActions(world, fmt::format(R"({{"$type": "Action{}Behavior", {} "behavior": "Invoker"}})", action, fields),
                   Ref(agent.Owner()));
        world.Step(frames);
        return Said(world);
    };
    EXPECT_EQ(after("Start"), "orr");
    EXPECT_EQ(after("Start"), "rr");
    EXPECT_EQ(after("Reset"), "orr");
    EXPECT_EQ(after("Stop"), "");
    // A forced update runs a single pass on a stopped agent. The missing o shows that Stop did not
    // reset the Once.
    EXPECT_EQ(after("ForceUpdate"), "r");
    agent.Owner().SetActive(false);
    agent.Owner().SetActive(true);
    world.Step(2);
    EXPECT_EQ(Said(world), "") << "a stopped agent stays stopped";
    EXPECT_EQ(after("Start"), "orr");

    // The passes come even with the time scale at 0, so the frequency does not depend on scaled
    // time. None falls in the first 29 frames and two have come by frame 65, which fits one every
    // 30 frames.
    Time::SetScale(0);
    EXPECT_EQ(after("SetUpdate", R"("frequency": 2,)", 29), "");
    world.Step(36);
    EXPECT_EQ(Said(world), "rr");
    EXPECT_EQ(after("SetUpdate", R"("frequency": 0,)", 100), "");
    // On a change to EveryFrame the given frequency of 7 is ignored, and the field keeps the 0 set
    // before.
    EXPECT_EQ(after("SetUpdate", R"("update": "EveryFrame", "frequency": 7,)"), "rr");
    EXPECT_EQ(agent.frequency, 0);

    // Without a graph both actions do nothing, and Start does not leave the agent marked as
    // executing.
    agent.behaviorGraph = {};
    EXPECT_EQ(after("ForceUpdate") + after("Start"), "");
    EXPECT_FALSE(agent.IsExecuting());
}

}  // namespace
}  // namespace Testing
