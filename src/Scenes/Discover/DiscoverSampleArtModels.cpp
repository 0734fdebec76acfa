/*
 * Turns a fixed table of examples into the discover gallery's artworks. Each row gives a style
 * case, a canvas case and a prompt. makeExample turns a row into a stored text-to-image request
 * plus a stored response whose single picture is the bundled one named after the row's 1-based
 * position. discoverSampleArtModels builds the whole list once, in table order, into a
 * function-local static and hands out copies of it. The identifiers and the creation date are
 * taken at that first call, so they stay the same for the rest of the run.
 */
#include "DiscoverSampleArtModels.h"

#include "Platform/Foundation/Clock.h"
#include "Records/Size.h"
#include "Records/Style.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// One row of the table, stored as cases and a raw literal rather than built records, so the table
// needs no construction at run time.
struct Example
{
    // Becomes the request's style preset through Style::identifier(), so noStyle and custom store
    // none.
    Style::Case style;
    // Becomes the request's width and height through Size.
    Size::Case canvas;
    // Points at a UTF-16 string literal, which lives for the whole run, so rows can be read at any
    // time.
    const char16_t *prompt;
};

// The examples' prompts are data, shown and sent in English in every interface language.
const std::array<Example, 27> examples = {{
    {Style::anime, Size::size4_5, // discoverArt1
     u"anime style, a girl with long silver hair standing on a grassy hill at sunset, "
     u"wind blowing through her hair, (cherry blossom petals:1.2) drifting in the air, "
     u"warm orange sky, soft cel shading, detailed eyes, vivid colors, clean line art, "
     u"high quality, masterpiece"},
    {Style::cinematic, Size::size4_5, // discoverArt2
     u"cinematic still of a lone astronaut walking across a rust red desert planet, "
     u"twin suns low on the horizon, long dramatic shadows, dust storm in the distance, "
     u"anamorphic lens flare, shallow depth of field, muted teal and orange color grading, "
     u"35mm film grain, epic scale, highly detailed --ar 4:5"},
    {Style::cinematic, Size::size4_5, // discoverArt3
     u"a lighthouse keeper climbing the spiral steps with an oil lantern, "
     u"stormy night outside the windows, rain streaking the panes, "
     u"warm lamplight against cold blue moonlight, moody atmosphere, cinematic composition, "
     u"volumetric light, photorealistic, dramatic contrast, 4k"},
    {Style::digitalArt, Size::size4_5, // discoverArt4
     u"digital painting of a floating island city above the clouds, "
     u"waterfalls spilling off the edges into the sky, "
     u"hot air balloons drifting past the towers, golden hour lighting, "
     u"(intricate architecture:1.3), lush terraced gardens, fantasy concept art, sharp focus, "
     u"vivid digital illustration, 4k"},
    {Style::cinematic, Size::size4_5, // discoverArt5
     u"a quiet café on a rainy night, warm light spilling onto wet cobblestones, "
     u"a couple sharing an umbrella, reflections, cinematic mood, soft bokeh, 35mm film still"},
    {Style::neonPunk, Size::size4_5, // discoverArt6
     u"neon punk portrait of a street racer with a glowing visor, "
     u"rain-soaked mega city at night, magenta and cyan neon signs, holographic billboards, "
     u"chrome motorcycle, (electric glow:1.25), smoke and reflections, high contrast, "
     u"ultra detailed, synthwave palette"},
    {Style::digitalArt, Size::size4_5, // discoverArt7
     u"an ancient tree of light growing in the middle of a frozen lake, "
     u"its roots glowing through the ice, green aurora swirling overhead, "
     u"tiny travelers with lanterns approaching across the snow, (bioluminescent leaves:1.3), "
     u"crystal clear night sky full of stars, magical realism, digital art, "
     u"painterly brush strokes, rich deep blues and emerald greens, cinematic lighting, "
     u"very detailed, 8k"},
    {Style::cinematic, Size::size4_5, // discoverArt8
     u"an old fisherman mending nets on a wooden pier at dawn, mist over the water, "
     u"soft gold light, cinematic portrait, 50mm"},
    {Style::cinematic, Size::size4_5, // discoverArt9
     u"a vintage steam train crossing a stone viaduct through an autumn valley, "
     u"plumes of white steam catching the late afternoon sun, red and gold forests below, "
     u"a small stone village with smoking chimneys in the distance, birds in flight, "
     u"epic wide shot, cinematic color grading, volumetric god rays, atmospheric haze, "
     u"photorealistic detail, dramatic sky, shot on 70mm film, 8k --ar 4:5 --v 5"},
    {Style::digitalArt, Size::size4_5, // discoverArt10
     u"a cozy wizard's study inside a hollow tree, "
     u"shelves overflowing with glowing potion bottles and spell books, "
     u"a sleepy owl on a perch, candles floating in mid-air, moonlight through a round window, "
     u"(warm magical ambience:1.2), digital illustration, storybook style, "
     u"soft painterly shading, fine textures, whimsical"},
    {Style::digitalArt, Size::size4_5, // discoverArt11
     u"portrait of a cyborg botanist tending luminous plants in a greenhouse on a space station, "
     u"a blue planet visible through the curved glass ceiling, delicate mechanical hands, "
     u"freckles and kind eyes, (soft rim light:1.2), lush greenery mixed with metal panels, "
     u"digital art, highly detailed face, smooth gradient, concept art, hard sci-fi, "
     u"calm and quietly hopeful mood"},
    {Style::threeDModel, Size::size4_5, // discoverArt12
     u"3d render of a cozy living room interior, warm wooden floor, "
     u"large windows looking out onto a sunny garden, a soft armchair with a knitted blanket, "
     u"potted plants, clay style, soft shadow"},
    {Style::photographic, Size::size4_5, // discoverArt13
     u"photo of an orange tabby cat with white angel wings sitting on a sunlit windowsill, "
     u"soft feathers, gentle halo of light, 85mm lens, shallow depth of field, natural"},
    {Style::digitalArt, Size::size4_5, // discoverArt14
     u"a giant koi fish swimming through the clouds above a mountain temple, "
     u"scales shimmering gold and red, cherry trees on the cliffs, "
     u"(dreamlike atmosphere:1.25), flowing ribbons of mist, vibrant digital art, "
     u"ornate details, soft dawn light"},
    {Style::comicBook, Size::size4_5, // discoverArt15
     u"comic book panel of a masked heroine leaping between rooftops at night, cape flowing, "
     u"city lights below, bold ink outlines, halftone shading, dynamic perspective, no text, "
     u"vivid primary colors, action lines, dramatic moonlit sky, graphic novel style, "
     u"high energy, crisp print look"},
    {Style::cinematic, Size::size4_5, // discoverArt16
     u"epic cinematic wide shot of a caravan of travelers crossing an endless salt flat at dusk, "
     u"camels and wagons casting long shadows, "
     u"the sky split between deep violet and burning orange, "
     u"a storm front rolling in from the mountains on the horizon with lightning flickering inside the "
     u"clouds, "
     u"the ground a perfect mirror reflecting the sky, tiny lanterns swaying from the wagons, "
     u"dust raised by a gust, (dramatic lighting:1.3), (atmospheric perspective:1.2), "
     u"anamorphic widescreen feel, subtle lens flare, film grain, shot on large format film, "
     u"muted highlights, rich shadows, color graded like a classic adventure epic, "
     u"sense of scale and solitude, fine cinematography, photorealistic, ultra detailed, "
     u"8k resolution, sharp focus on the lead rider, soft falloff toward the edges, "
     u"natural color, high dynamic range, volumetric light through dust, "
     u"golden rim light on the animals, cool blue fill from the sky, "
     u"strong composition following the rule of thirds --ar 4:5 --v 5"},
    {Style::digitalArt, Size::size4_5, // discoverArt17
     u"a vast underground crystal cavern turned into a hidden city, "
     u"houses carved into glowing amethyst walls, "
     u"rope bridges and lantern-lit walkways spanning a deep chasm, "
     u"a waterfall of light pouring from a crack in the ceiling, "
     u"tiny figures crossing the bridges, mine carts on rails winding through the rock, "
     u"(glowing crystals:1.4), (depth and scale:1.2), "
     u"purple and teal palette with warm amber accents, digital art, "
     u"highly detailed concept art, painterly yet crisp, soft volumetric glow, "
     u"reflections on wet stone, intricate architecture, fantasy worldbuilding, "
     u"wide establishing shot, dramatic perspective looking down into the chasm, "
     u"a sense of wonder, ultra detailed, 4k, clean edges, smooth lighting, rich textures"},
    {Style::cinematic, Size::size4_5, // discoverArt18
     u"a young soldier girl resting by a still lake after battle, worn armor, "
     u"sword laid in the grass, reflections on the water, soft evening light, cinematic, "
     u"melancholic"},
    {Style::comicBook, Size::size4_5, // discoverArt19
     u"comic book illustration of a police robot patrolling a modern city street, "
     u"glowing blue visor, sleek white armor with badge, crowds and skyscrapers behind, "
     u"bold outlines, halftone dots, dynamic low angle, bright flat colors, bold inks"},
    {Style::cinematic, Size::size4_5, // discoverArt20
     u"cinematic night scene of an old harbor town during a lantern festival, "
     u"hundreds of paper lanterns rising into a clear starry sky, "
     u"their warm light reflected in the calm black water, "
     u"fishing boats decorated with flowers, families on the docks watching, "
     u"a child releasing a lantern in the foreground, "
     u"an old man playing a wooden flute at the end of the pier, petals floating on the water, "
     u"(warm glow:1.3), (bokeh lights:1.2), shallow depth of field, anamorphic lens, "
     u"teal night tones against golden lantern light, gentle smoke, film grain, "
     u"emotional storytelling frame, photorealistic, ultra detailed, 8k, color graded, "
     u"soft highlights, deep blacks"},
    {Style::noStyle, Size::size9_16, // discoverArt21
     u"a tall narrow view up a spiral staircase in an abandoned library, "
     u"sunlight falling through a glass dome at the top, dust floating in the beams, "
     u"ivy climbing the wooden railings, books scattered on every step, (quiet wonder:1.2), "
     u"soft natural light, rich texture, detailed, vertical composition, "
     u"tranquil mood --ar 9:16"},
    {Style::photographic, Size::size4_5, // discoverArt22
     u"gourmet meal photo, seared scallops with jalapeño butter on a slate plate, "
     u"soft daylight, macro, 50mm"},
    {Style::digitalArt, Size::size4_5, // discoverArt23
     u"Renaissance-style portrait of an astronaut floating in deep space, oil paint texture, "
     u"gilded frame"},
    {Style::cinematic, Size::size9_16, // discoverArt24
     u"a lone swordsman standing on a misty bamboo forest path in rain, "
     u"tall green stalks framing him, light filtering through the fog, (moody atmosphere:1.2), "
     u"cinematic vertical frame, shallow depth of field, muted jade greens, film grain, "
     u"dramatic stillness --ar 9:16"},
    {Style::digitalArt, Size::size9_16, // discoverArt25
     u"a tall ship fighting a stormy sea, giant waves, lightning, dramatic digital painting, "
     u"dark sky"},
    {Style::cinematic, Size::size9_16, // discoverArt26
     u"underwater coral reef, sunbeams from above, schools of fish, sea turtle, cinematic, "
     u"crisp 4k"},
    {Style::digitalArt, Size::size9_16, // discoverArt27
     u"a tall glowing clock tower rising above a floating market at twilight, "
     u"boats with paper lanterns gliding along the canals, reflections shimmering below, "
     u"spiral staircases wrapping around the tower, birds circling the gears, (soft glow:1.2), "
     u"steampunk details, brass and copper tones, pink and violet sky, vertical composition, "
     u"digital art, highly detailed, dreamy atmosphere, 4k --ar 9:16 --v 5"},
}};

// What every example's request asks for, as the examples were made.
constexpr qint64 exampleSteps = 50;

// `number` is 1-based and names the bundled picture: the table's first row, at index 0, is made
// with number 1 and shows discoverArt1, as the marker beside each row says.
TextToImageUserArtModel makeExample(int number, const Example &example)
{
    // No length is passed, so the literal is read up to its terminating null.
    const QString prompt = QString::fromUtf16(example.prompt);
    // Size maps the canvas case to the pixel dimensions read back just below.
    const Size canvas(example.canvas);
    StoredTextRequestModel request;
    // A single prompt, so Prompt::firstText on the card and the page gives this same text.
    request.textPrompts = {Prompt{prompt, 1.0}};
    request.height = canvas.height();
    request.width = canvas.width();
    // One sample per request, matching the single artifact placed in the response below.
    request.samples = 1;
    request.steps = exampleSteps;
    // The example with Style::noStyle (discoverArt21) ends up with no style preset at all.
    request.stylePreset = Style(example.style).identifier();
    // The image name is the bundled asset's name, not a file, and the finish reason is success, as
    // in a completed reply.
    const StoredImageModel picture{QUuid::createUuid(), u"discoverArt%1"_s.arg(number), 0,
                                   ImageResponseModel::FinishReason::success};
    // Separate fresh identifiers for the artwork and its picture. The shared clock's time at the
    // first call becomes the response date, and the prompt is handed to the response as well.
    return {QUuid::createUuid(), request, StoredResponseModel{Clock::shared().now(), {picture}, prompt}};
}

} // namespace

// Returns a copy of the cached list on each call, so a caller can reorder its own list (the
// discover screen shuffles it) without changing the cache or what later callers get.
QList<TextToImageUserArtModel> discoverSampleArtModels()
{
    // Made on first use, once even when two threads ask at the same time.
    static const QList<TextToImageUserArtModel> models = [] {
        // Filled in table order, so position i in the list is the artwork showing
        // discoverArt(i+1).
        QList<TextToImageUserArtModel> made;
        // The count comes from the array's declared size of 27, which has to match the number of
        // rows in the table and the number of bundled pictures.
        for (int index = 0; index < int(examples.size()); ++index) {
            // Rows are numbered from 1 while the loop index starts at 0, so both the name and the
            // row stay in step.
            made.append(makeExample(index + 1, examples.at(index)));
        }
        // Built only the first time. Later calls skip this lambda and reuse the same list with the
        // same identifiers and dates.
        return made;
    }();
    return models;
}
