/*
 * Builds a World from scene text. Parse reads one block after another, and the block readers
 * describe what they accept in tables of Statements, which point at a field to fill or call a
 * function that may open a nested block. A shape takes the surface read last before it, so the
 * order of those blocks matters. Errors go to the scanner's Fail and Unknown, and the code after
 * them counts on their not returning.
 */
#include "outside/scene_parser.h"

#include <functional>

#include "outside/picture.h"

namespace lumra::outside {
namespace {

// A keyword, and where its values go or what reads them.
struct Statement {
    std::string_view keyword;
    // The pointers lead into the world being built or into a reader's locals, so a table must not
    // be used once its targets have moved or gone.
    std::variant<double*, Vector*, std::function<void()>> target;
};

// The compiler writes a floor as a polygon with these corners.
bool IsFloor(const std::vector<Vector>& corners) {
    // The match is exact, order included. With half 50 the corners are (50, 50, 0), (50, -50, 0),
    // (-50, -50, 0), (-50, 50, 0); the same square begun at its second corner passes as an
    // ordinary polygon.
    const double half = corners[0].x;
    return corners == std::vector<Vector>{{half, half, 0}, {half, -half, 0}, {-half, -half, 0}, {-half, half, 0}};
}

// By a hair, but more than a new ray clears: what lies at height 0 is then on top, and glass there shows the floor.
void Sink(std::vector<Vector>& corners) {
    for (Vector& corner : corners) corner.z = -2 * Clearance(corner);
}

class Parser {
public:
    explicit Parser(std::string_view text) : scanner_(text) {}

    World Parse() {
        const std::vector<Statement> blocks{
            {"studio", [&] { ReadStudio(); }}, {"light", [&] { ReadLight(); }},     {"surface", [&] { ReadSurface(); }},
            {"sphere", [&] { ReadSphere(); }}, {"polygon", [&] { ReadPolygon(); }}, {"ring", [&] { ReadRing(); }},
            {"cone", [&] { ReadCone(); }},
        };
        while (!scanner_.AtEnd()) ReadStatement(blocks, scanner_.Word());
        if (awaitsShape_) scanner_.Fail("the scene text is cut short");
        // Only ReadSize sets the width, and it refuses values below 1, so 0 here means that no res
        // was read.
        if (world_.studio.width == 0) scanner_.Fail("the scene has no studio with a picture size");
        return std::move(world_);
    }

private:
    void ReadStatement(const std::vector<Statement>& statements, std::string_view keyword) {
        const auto found = std::ranges::find(statements, keyword, &Statement::keyword);
        if (found == statements.end()) scanner_.Unknown(keyword);
        if (const auto* number = std::get_if<double*>(&found->target)) **number = scanner_.Number();
        if (const auto* triple = std::get_if<Vector*>(&found->target)) **triple = scanner_.Triple();
        if (const auto* read = std::get_if<std::function<void()>>(&found->target)) (*read)();
    }

    void ReadBlock(const std::vector<Statement>& statements) {
        scanner_.Block([&](std::string_view keyword) { ReadStatement(statements, keyword); });
    }

    // Returns whether it is the second of the two words.
    bool ReadChoice(std::string_view first, std::string_view second) {
        // A caller may pass the same word twice to accept just that one, as ReadLight does.
        const std::string_view word = scanner_.Word();
        if (word != first && word != second) scanner_.Unknown(word);
        return word == second;
    }

    int ReadSize() {
        const double size = scanner_.Number();
        // Tested as a double, because converting one that an int cannot hold is undefined.
        // Fractions are cut off afterwards: 320.7 gives 320, while 0.5 and 9999.5 are refused.
        if (size < 1 || size > kLargestPictureSize) scanner_.Fail("the picture's width and height must be 1 to 9999");
        return static_cast<int>(size);
    }

    double ReadAngle() {
        const double angle = scanner_.Number();
        // The camera takes the tangent of half this angle: 0 would give a view of no width, and
        // towards 180 the width grows without bound.
        if (angle <= 0 || angle >= 180) scanner_.Fail("the angle of view must lie between 0 and 180");
        return angle;
    }

    void ReadStudio() {
        Studio& studio = world_.studio;
        const auto readSizes = [&] {
            studio.width = ReadSize();
            studio.height = ReadSize();
        };
        // A repeated statement replaces the earlier value, except ambient, whose triples add up.
        ReadBlock({{"from", &studio.from},
                   {"at", &studio.at},
                   {"up", &studio.up},
                   {"aspect", &studio.aspect},
                   {"angle", [&] { studio.angle = ReadAngle(); }},
                   {"res", readSizes},
                   {"antialias", [&] { studio.adaptive = ReadChoice("corners", "adaptive"); }},
                   {"bkg", &studio.background},
                   {"haze", &studio.haze},
                   {"ambient", [&] { studio.ambient += scanner_.Triple(); }}});
        // Tested after the block, as from and at may come in either order. The camera needs a
        // direction between them, and it divides by the aspect.
        if (studio.from == studio.at) scanner_.Fail("the eye stands on its own look-at point");
        if (studio.aspect <= 0) scanner_.Fail("the aspect must be above 0");
    }

    void ReadLight() {
        Light& light = world_.lights.emplace_back();
        ReadBlock({{"type", [&] { ReadChoice("point", "point"); }},
                   {"falloff", &light.falloff},
                   {"position", &light.position},
                   {"color", &light.colour}});
    }

    void ReadNoise(Noise& noise) {
        ReadBlock({{"scale", &noise.scale},
                   {"offset", &noise.offset},
                   {"amplitude", &noise.amplitude},
                   {"amp", &noise.amplitude},
                   {"terms", &noise.terms}});
    }

    void ReadWave(Wave& wave) {
        ReadBlock({{"center", &wave.centre},
                   {"wavelength", &wave.wavelength},
                   {"amplitude", &wave.amplitude},
                   {"damping", &wave.damping},
                   {"phase", &wave.phase}});
    }

    void ReadBump(Surface& surface) {
        const auto noise = [&] { ReadNoise(surface.bumps); };
        ReadBlock({{"wave", [&] { ReadWave(surface.wave); }}, {"noise", noise}, {"turbulence", noise}});
    }

    // The bumps of a texture's surfaces repeat those of the outer one, so both go to the same place.
    std::vector<Statement> FinishStatements(Finish& finish, Surface& surface) {
        return {{"diffuse", &finish.diffuse},
                {"ambient", &finish.ambient},
                {"specular", &finish.specular},
                {"shine", &finish.shine},
                {"transparent", &finish.transparent},
                {"ior", &finish.ior},
                {"fuzz", &finish.fuzz},
                {"bump", [this, &surface] { ReadBump(surface); }}};
    }

    // A later texture covers an earlier one. What its surfaces leave unsaid they take from the outer surface.
    void ReadTexture(Surface& surface) {
        using enum Texture::Pattern;
        Texture& texture = surface.texture.emplace();
        const auto noise = [&] { ReadNoise(texture.turbulence); };
        // An inner surface starts as a copy of the outer finish as read so far: a diffuse given
        // before the texture is inherited, one given after it is not.
        ReadBlock({{"pattern", [&] { texture.pattern = ReadChoice("checker", "spherical") ? Spherical : Checker; }},
                   {"scale", &texture.scale},
                   {"offset", &texture.offset},
                   {"blend", &texture.blend},
                   {"radius", [&] { texture.radii.push_back(scanner_.Number()); }},
                   {"noise", noise},
                   {"turbulence", noise},
                   {"surface",
                    [&] { ReadBlock(FinishStatements(texture.finishes.emplace_back(surface.finish), surface)); }}});
        if (texture.finishes.size() != 2) scanner_.Fail("a texture needs two surfaces");
        if (texture.pattern == Spherical && texture.radii.empty()) scanner_.Fail("a spherical texture needs a radius");
    }

    void ReadSurface() {
        // The statements refer to this element while the block is read. That works because a
        // surface inside a texture goes to the texture's finishes, so world_.surfaces cannot grow
        // meanwhile.
        Surface& surface = world_.surfaces.emplace_back();
        std::vector<Statement> statements = FinishStatements(surface.finish, surface);
        // Added to the outer table only, so a surface inside a texture cannot have a texture of
        // its own.
        statements.push_back({"texture", [&] { ReadTexture(surface); }});
        ReadBlock(statements);
        awaitsShape_ = true;
    }

    void Add(const Shape& shape) {
        // Shapes after the third surface get index 2, until a fourth comes. With no surface the
        // subtraction below would wrap round.
        if (world_.surfaces.empty()) scanner_.Fail("a shape needs a surface before it");
        world_.bodies.push_back({shape, world_.surfaces.size() - 1});
        awaitsShape_ = false;
    }

    void ReadSphere() {
        Sphere sphere;
        ReadBlock({{"center", &sphere.centre}, {"radius", &sphere.radius}});
        Add(sphere);
    }

    void ReadPolygon() {
        double points = 0;
        std::vector<Vector> corners;
        ReadBlock({{"points", &points}, {"vertex", [&] { corners.push_back(scanner_.Triple()); }}});
        // Has to come before IsFloor, which reads the first corner unasked, and before the four
        // are indexed.
        if (points != 4 || corners.size() != 4) scanner_.Fail("a polygon needs four corners");
        if (IsFloor(corners)) Sink(corners);
        for (const Triangle& half : SplitPolygon({corners[0], corners[1], corners[2], corners[3]})) Add(half);
    }

    void ReadRing() {
        Ring ring;
        ReadBlock({{"center", &ring.centre},
                   {"normal", [&] { ring.normal = Unit(scanner_.Triple()); }},
                   {"min_radius", &ring.innerRadius},
                   {"max_radius", &ring.outerRadius}});
        // Compared without their signs but swapped with them: a min_radius of 5 and a max_radius
        // of -3 become inner -3 and outer 5.
        if (std::abs(ring.innerRadius) > std::abs(ring.outerRadius)) std::swap(ring.innerRadius, ring.outerRadius);
        Add(ring);
    }

    void ReadCone() {
        // The spheres merely hold the centre and radius of each end until the whole block is read.
        Sphere base;
        Sphere apex;
        ReadBlock({{"base", &base.centre},
                   {"base_radius", &base.radius},
                   {"apex", &apex.centre},
                   {"apex_radius", &apex.radius}});
        Add(MakeCone(base.centre, base.radius, apex.centre, apex.radius));
    }

    SceneScanner scanner_;
    World world_;
    // True from the end of a surface block until a shape is added. If it is still true when the
    // text ends, Parse fails.
    bool awaitsShape_ = false;
};

}  // namespace

World ParseScene(std::string_view text) {
    return Parser(text).Parse();
}

}  // namespace lumra::outside
