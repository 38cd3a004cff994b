/*
 * Plays digging, melting, streaming and reloading on a small snowfield, then judges the outcome by
 * reading textures and captured frames back. Changes go out as events on GameTest::Hub(), the
 * chunks from Chunks() hold the painted result, and SnowAt() reads the height at a world point.
 * Cells lie 3 units apart, so an offset of 1.5 falls on the border between two of them. A Melter
 * announces itself to the hub when built and when destroyed, so it is declared after the GameTest
 * and goes before it.
 */
#include "borvale/data/components/GridSnappingComponent.h"
#include "borvale/data/components/GroundSnowMelterComponent.h"
#include "borvale/snow/CustomPostProcess.h"
#include "borvale/snow/GroundSnowRenderingInstance.h"
#include "borvale/snow/RenderingTask.h"
#include "borvale/snow/SnowSurface.h"
#include "borvale/support/GameTest.h"
#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Assets.h"
#include "venmora/common/VectorExtensions.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ingame/harvest/HarvestableComponent.h"
#include "venmora/ingame/harvest/HarvesterComponent.h"

namespace Borvale {
namespace {

// One level of an 8-bit channel. A height such as 0.925 lies between two levels (0.925 * 255 =
// 235.9), so a value read from a texture can match it just to within a step.
constexpr float OneStep = 1.0f / 255;

GameTest::Setup Snowfield(bool isDrawn = true) {
    return {.blocks = {"~~~~~~~~~", "~.......~", "~..---..~", "~..---..~", "~.......~", "~.......~", "~~~~~~~~~"},
            .props = {"", "", "", "", "", "    P"},
            .items = {"shovel"},
            .harness = {.graphics = isDrawn}};
}

std::vector<RenderingTask*> Chunks() {
    return GameTest::Main().bvGameStat.GetCurrentActivePainters();
}

// The height of snow in the first chunk that covers the point.
float SnowAt(const Vector3& point) {
    for (const RenderingTask* chunk : Chunks()) {
        const SDFPainter& painter = chunk->sdfPainter;
        // The min corner alone is used, so the second corner of the rectangle can stay empty.
        if (painter.area.Contains(XZ(point))) return painter.GetTextureR8().At(painter.TexelsOf({XZ(point), {}}).min).r;
    }
    Fail("No chunk covers {}", ToString(point));
}

// Chooses by nearness, not by cell, so pass the spot of a block that is still registered; once
// that one is removed, a neighbour may answer instead.
HarvestableComponent& BlockAt(const Vector3& point) {
    return GameTest::Entities().GetClosestEntityToPoint<BVBlockGroup>(point)->Get<HarvestableComponent>();
}

// Brings a block to an exact share of its health without a real swing: 0.5 leaves half of
// maxHealth. The health is set before the event goes out, because listeners are handed the block
// and have to find the new value in it.
void DigDownTo(HarvestableComponent& block, float share) {
    block.currentHealth = block.data->maxHealth * share;
    GameTest::Hub().cbPostHarvesting(block, GameTest::Player().Get<HarvesterComponent>());
}

// The projected point serves as a pixel position in the frame, so it has to be in view of the main
// camera, which must not have moved since the capture.
Color ShownAt(const Image& frame, const Vector3& point) {
    return frame.At(Vector2(Camera::Main().WorldToScreenPoint(point)));
}

// A melter at the point, for as long as the test runs.
struct Melter {
    explicit Melter(const Vector3& position) {
        entity.transform->SetPosition(position);
        entity.AddComponent(component);
        // Points at the member beside it, so a Melter must stay where it was built; a copy would
        // still refer to the first one's entity.
        component.owner = &entity;
        component.meltingWorldRadius = 2.5f;
        // Sent last, so that listeners meet an entity with its position, owner and radius in
        // place.
        GameTest::Hub().onSpawnedEntity(entity);
    }
    // Members are destroyed after this body, so listeners can still reach the component here.
    ~Melter() { GameTest::Hub().onRemovedEntity(entity); }

    Entity entity{GameObject::Create("Melter")};
    GroundSnowMelterComponent component;
};

TEST(GroundSnowTest, ASquareIsRaisedSunkAndClearedAndOnlyThinCoverReturns) {
    GameTest game(Snowfield());
    const Vector3 dug = game.Cell(3, 4), beside = game.Cell(3, 3);
    HarvestableComponent& block = BlockAt(dug);
    EXPECT_FALSE(block.viewRoot->gameObject->IsActiveSelf());
    EXPECT_EQ(SnowAt(dug), 1);
    const Image placed = game.Main().bvGameStat.snowBlockPlacementTexture->Read();
    EXPECT_EQ(placed.At({400, 400}), Color::Clear());

    DigDownTo(block, 0.5f);
    EXPECT_NEAR(SnowAt(dug), 0.925f, OneStep);
    EXPECT_TRUE(game.Main().bvGameStat.snowBlockPlacementTexture->Read().bytes == placed.bytes);

    // Harvests until a call returns true. The exact 0 below needs the block finished, not merely
    // low.
    while (!game.Hub().onForceHarvest(game.Player().Get<HarvesterComponent>(), block)) {
    }
    EXPECT_EQ(SnowAt(dug), 0);
    DigDownTo(BlockAt(beside), 0.5f);
    // The squares are centred on x = 12 and x = 9, so this point at 10.5 is on their common
    // border.
    EXPECT_EQ(SnowAt(dug - Axis::Right * 1.5f), 0) << "a sinking neighbour spilt into the path";
    // Captured while the square is bare, as the measure for the colour after the wait.
    const Color earth = ShownAt(game.CaptureFrame(), dug);

    game.StepSeconds(35);
    // The emptied square regains a cover of 0.75, while its half-dug neighbour stays at the 0.925
    // it had before the wait.
    EXPECT_NEAR(SnowAt(dug), 0.75f, OneStep);
    EXPECT_NEAR(SnowAt(beside), 0.925f, OneStep);
    EXPECT_EQ(SnowAt(game.Cell(5, 1)), 0) << "no block ever stood there";
    EXPECT_GT(ShownAt(game.CaptureFrame(), dug).b, earth.b + 0.05f);
    const RenderingTask& chunk = *game.Main().bvGameStat.GetCorrespondTaskFromPos(dug);
    // Looks texels up through the chunk that holds dug, so it suits points inside that chunk.
    const auto reliefAt = [&](Vector3 point) {
        return chunk.paintBuffer->Read().At(chunk.sdfPainter.TexelsOf({XZ(point), {}}).min).r;
    };
    // The cover that came back shows in the height but adds no relief here, unlike at the
    // untouched block in cell 5.
    EXPECT_EQ(reliefAt(dug), 0);
    EXPECT_GT(reliefAt(game.Cell(3, 5)), 0.7f);
}

TEST(GroundSnowTest, AMelterThawsACircleInItsSecondFrame) {
    GameTest game(Snowfield());
    const Vector3 center = game.Cell(3, 4);
    Melter melter(center);
    // This cell is about 4.2 units from the centre, out of reach of the first melter's 2.5, so its
    // snow depends on the walker alone.
    Melter walker(game.Cell(2, 3));
    walker.component.mode = GroundSnowMelterComponent::Mode::Footprint;
    game.Step();
    EXPECT_EQ(SnowAt(center), 1);
    game.Step();
    // At 1.7 the point is past the cell's edge at 1.5, so the thaw has to reach into the next
    // block's square.
    EXPECT_LT(SnowAt(center + Vector3(1.7f, 0, 0)), 0.02f);
    // Both offsets are below 2.5, but the distance is 2.83: a square thaw would take this point
    // and a circle leaves it.
    EXPECT_EQ(SnowAt(center + Vector3(2, 0, 2)), 1);
    EXPECT_EQ(SnowAt(game.Cell(2, 3)), 1);
    EXPECT_NEAR(walker.component.meltFrameCounter, 4, 1);
}

TEST(GroundSnowTest, AMeltedBlockIsClearedButOneThatIsStreamedAwayStands) {
    GameTest game(Snowfield());
    const Vector3 melted = game.Cell(2, 3), streamed = game.Cell(2, 5);
    Entity& block = *BlockAt(melted).owner;
    // Written before the events so that the melting outlives Restart(), which brings the stage
    // back from the record.
    game.Record().blockSaveData[block.Get<GridSnappingComponent>().position].remainHealth = 0;
    game.Hub().onForcedRemoveSnowBlock(block.Get<HarvestableComponent>());
    game.Hub().onRemovedEntity(block);
    // Gets the removal event alone, with no forced removal and no change to the record, so its
    // snow has to stay.
    game.Hub().onRemovedEntity(*BlockAt(streamed).owner);
    EXPECT_EQ(SnowAt(melted), 0);
    EXPECT_EQ(SnowAt(streamed), 1);

    game.Restart();
    EXPECT_LT(SnowAt(melted), 0.75f);
    EXPECT_EQ(SnowAt(streamed), 1);
}

TEST(GroundSnowTest, AChunkMadeLaterReceivesTheBlocksThatStandInIt) {
    GameTest game(Snowfield());
    const Vector3 whole{240, 0, 30}, sunk{246, 0, 30}, cleared{252, 0, 30};
    int cell = 3;
    for (const Vector3& place : {whole, sunk, cleared}) {
        Entity& block = *BlockAt(game.Cell(2, cell++)).owner;
        // The block is taken out before the move and announced again after it, so that it is
        // registered at its new place.
        game.Hub().onRemovedEntity(block);
        block.transform->SetPosition(place);
        game.Hub().onSpawnedEntity(block);
    }
    DigDownTo(BlockAt(sunk), 0.5f);
    game.Hub().onForcedRemoveSnowBlock(BlockAt(cleared));
    // The rest of the test means something only if no chunk exists here yet; otherwise it would
    // watch an ordinary update.
    ASSERT_EQ(game.Main().bvGameStat.GetCorrespondTaskFromPos(whole), nullptr);

    // Brings the player past the chunk border at x = 96, after which a chunk has to cover x = 240
    // to 252.
    game.Player().transform->SetPosition({100, 0, 30});
    game.Step();
    EXPECT_EQ(SnowAt(whole), 1);
    EXPECT_NEAR(SnowAt(sunk), 0.925f, OneStep);
    EXPECT_LT(SnowAt(cleared), 0.02f);
    EXPECT_EQ(Chunks().size(), 12);
    EXPECT_EQ(std::ranges::count_if(Chunks(), [](RenderingTask* chunk) { return chunk->instance->isUpdate; }), 9);
    game.StepSeconds(3);
    // The cleared square starts bare in the new chunk, and its thin cover then begins to return.
    EXPECT_GT(SnowAt(cleared), 0.05f);
}

// The game reloads its scene after a win, and the pool keeps what the scene before drew.
TEST(GroundSnowTest, NoBufferCarriesPaintOverFromAnEarlierScene) {
    GameTest game(Snowfield());
    const Ref<GameMain> first = game.Main();
    first->Reload();
    // The reference turns false when the old GameMain is gone, which leaves a gap before the next
    // scene has loaded.
    ASSERT_TRUE(game.StepUntil([&] { return !first; }, 2));
    {
        std::vector<Asset<RenderTexture>> used;
        // All 12 are held at once, so they are 12 different textures, as many as there are chunks.
        // Leaving the scope lets go of them, white, before the new scene asks for its own.
        for (int i = 0; i < 12; ++i) used.push_back(RenderTexture::Temporary(RenderingTask::TEXTURE_SIZE));
        for (const Asset<RenderTexture>& texture : used) texture->Clear(Color::White());
    }
    game.WaitUntilLoaded();
    const Vector3 open = game.Cell(5, 1);
    const RenderingTask& chunk = *game.Main().bvGameStat.GetCorrespondTaskFromPos(open);
    const Vector2 texel = chunk.sdfPainter.TexelsOf({XZ(open), {}}).min;
    EXPECT_EQ(chunk.instance->snowPilesUpTargetBuffer->Read().At(texel), Color::Clear());
    EXPECT_EQ(game.Main().bvGameStat.snowBlockPlacementTexture->Read().At(texel), Color::Clear());
}

// Inland patches side by side are drawn by one call; together the calls cover every patch of land once.
TEST(GroundSnowTest, TheSurfaceDrawsEveryPatchOfLandOnce) {
    const std::vector<std::string> blocks{"~~~~~~~~~~~~", "~..........~", "~....~~....~",
                                          "~...~~~....~", "~..........~", "~~~~~~~~~~~~"};
    GameTest game({.blocks = blocks, .props = {"", "", "", "", "  P"}, .harness = {.graphics = true}});
    game.Step();
    // From above, over all of the stage.
    Matrix4 worldToClip(0);
    // The matrix is stored by columns: world x becomes clip x, world z becomes clip y and height
    // becomes depth. The scale lets 1000 units to either side into the frustum, and w = 1 keeps
    // out perspective.
    worldToClip[0].x = worldToClip[1].z = worldToClip[2].y = 1.0f / 1000;
    worldToClip[3].w = 1;
    DrawList calls;
    for (RenderingTask* chunk : Chunks()) {
        SnowSurface& surface = *chunk->instance->meshRenderer;
        surface.AllowDrifts({XZ(game.Cell(1, 3)), XZ(game.Cell(3, 6))});
        surface.Submit({Camera::Main(), Frustum(worldToClip)}, calls);
    }

    size_t landPatches = 0;
    size_t inlandPatches = 0;
    for (int line = 0; line + 1 < std::ssize(blocks); ++line) {
        for (int cell = 0; cell + 1 < std::ssize(blocks[line]); ++cell) {
            // A patch has four neighbouring cell centres as its corners, so this point is well
            // inside it and never on an edge that two patches share.
            const Vector3 middle = (game.Cell(line, cell) + game.Cell(line + 1, cell + 1)) * 0.5f;
            const auto covers = [&](const DrawCall& call) {
                const Bounds box = call.mesh->LocalBounds().Transformed(call.matrix);
                return box.min.x < middle.x && middle.x < box.max.x && box.min.z < middle.z && middle.z < box.max.z;
            };
            int landCorners = 0;
            for (const int down : {0, 1})
                for (const int right : {0, 1}) landCorners += blocks[line + down][cell + right] == '.';
            EXPECT_EQ(std::ranges::count_if(calls, covers), landCorners > 0 ? 1 : 0) << line << ", " << cell;
            landPatches += landCorners > 0;
            inlandPatches += landCorners == 4;
        }
    }
    // The map has 54 patches of land, 16 of them inland, so fewer than 54 - 8 = 46 calls may be
    // made.
    EXPECT_LT(calls.size() + inlandPatches / 2, landPatches);
}

TEST(GroundSnowTest, ChunksMeetWithoutASeamAndLeaveTheWaterClear) {
    // The chunks meet at x = 96, the middle of cell 32.
    const std::string sea(28, ' ');
    GameTest game({.blocks = {sea + "~~~~~~~~~", sea + "~-------~", sea + "~--.----~", sea + "~~~~~~~~~"},
                   .props = {"", "", sea + "   P"},
                   .harness = {.graphics = true}});
    // The melter at x = 96.4 and the half-dug block at x = 96 both work across the border, so the
    // two chunks have to paint the same shapes there.
    const Melter melter(game.Cell(2, 32) + Vector3(0.4f, 0, 0));
    DigDownTo(BlockAt(game.Cell(1, 32)), 0.5f);
    game.StepSeconds(2);
    const Image frame = game.CaptureFrame();

    // x picks the chunk, 90 for the west and 100 for the east, while the strip is the same for
    // both. Just texel.y advances, so one column of texels is returned.
    const auto reliefAlongSeam = [&](float x) {
        const RenderingTask& chunk = *game.Main().bvGameStat.GetCorrespondTaskFromPos({x, 0, 6});
        const Rect seam = chunk.sdfPainter.TexelsOf({{95.85f, 4}, {96.15f, 11}});
        const Image relief = chunk.paintBuffer->Read();
        std::vector<Vector4> texels;
        for (Vector2Int texel = seam.min; texel.y < seam.max.y; ++texel.y)
            texels.push_back(relief.At(texel).ToVector());
        return texels;
    };
    const auto west = reliefAlongSeam(90), east = reliefAlongSeam(100);
    ASSERT_EQ(west.size(), east.size());
    // Makes sure that the strip has relief in it, since two flat strips would agree without
    // proving anything.
    EXPECT_GT(std::ranges::max(west, {}, [](Vector4 texel) { return texel.r; }).r, 0.4f);
    for (size_t i = 0; i < west.size(); ++i) EXPECT_THAT(west[i], IsNear(east[i], 3 * OneStep));

    const Vector3 water = game.Cell(3, 33) - Axis::Up * 2.0f;
    EXPECT_LT(ShownAt(frame, water).r, 0.5f);
}

TEST(GroundSnowTest, ChanceIsTheSameWhetherOrNotSnowIsDrawn) {
    // Returns the next number from the shared generator. If drawing snow took numbers from it, the
    // two runs would come out differently. Each game ends before the next begins.
    const auto nextChance = [](bool isDrawn) {
        GameTest game(Snowfield(isDrawn));
        const Melter melter(game.Cell(3, 4));
        game.StepSeconds(6);
        if (isDrawn) game.CaptureFrame();
        return Random::Value();
    };
    EXPECT_EQ(nextChance(true), nextChance(false));
}

TEST(FrostTest, PalesTheEdgesOfThePictureAndLeavesItsMiddle) {
    GameTest game(Snowfield());
    const Image plain = game.CaptureFrame();
    auto& effect = Camera::Main().gameObject->AddComponent<CustomPostProcess>();
    EXPECT_TRUE(Camera::Main().rendersDepthTexture);
    // With no material set, the effect must hand the picture through unchanged, byte for byte.
    EXPECT_TRUE(game.CaptureFrame().bytes == plain.bytes);

    effect.material = Assets::Load<Material>("materials/snow/Frost");
    const Image frosted = game.CaptureFrame();
    EXPECT_GT(frosted.At({5, 5}).g, plain.At({5, 5}).g + 0.1f);
    // No step is taken between the captures, so the frost alone can account for a difference.
    EXPECT_EQ(frosted.At(plain.size / 2), plain.At(plain.size / 2));
}

} // namespace
} // namespace Borvale
