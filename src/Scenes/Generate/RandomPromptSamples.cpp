/*
 * Returns one fixed, ordered list of 23 sample image prompts, each a subject followed by
 * comma-separated setting, mood and style words.
 */
#include "RandomPromptSamples.h"

const QStringList &randomPromptSamples()
{
    // A function-local static, built on the first call only; since C++11 that first build is done
    // once even if two threads call at the same moment. Adjacent string literals inside each
    // QStringLiteral join into one prompt at compile time, so breaking a long prompt over lines
    // adds no space or line break. The text is used exactly as written, and the order of entries
    // never changes between calls, so an index into the list always names the same prompt for the
    // life of the program.
    static const QStringList samples{
        QStringLiteral(
            "a lighthouse on a basalt cliff at dusk, storm clouds rolling in, warm light in the lantern "
            "room, crashing waves, dramatic lighting, highly detailed"),
        QStringLiteral(
            "portrait of an old clockmaker in his cluttered workshop, brass gears everywhere, soft window "
            "light, shallow depth of field, oil painting"),
        QStringLiteral(
            "a tiny fox curled up asleep in a teacup, morning light, pastel colours, cozy, macro photo"),
        QStringLiteral(
            "floating islands connected by rope bridges, waterfalls pouring into the clouds below, golden "
            "hour, epic fantasy landscape, matte painting, ultra wide"),
        QStringLiteral("a neon-lit noodle stand in a rainy alley at night, steam rising, reflections on wet "
                       "cobblestones, cinematic, moody, 35mm film"),
        QStringLiteral(
            "an astronaut tending a greenhouse garden on the moon, earth rising on the horizon, soft "
            "glow, retro science fiction illustration"),
        QStringLiteral(
            "a library carved inside a giant hollow tree, spiral staircases, glowing lanterns, dust in "
            "the light beams, whimsical, intricate detail"),
        QStringLiteral(
            "a red vintage bicycle leaning against a sunflower field, blue sky, summer afternoon, film "
            "photo, warm tones"),
        QStringLiteral(
            "an underwater city of glass domes, schools of silver fish, shafts of sunlight from the "
            "surface, bioluminescent coral, concept art, 8k"),
        QStringLiteral(
            "a knight made of autumn leaves riding a deer through a misty forest, fairy tale, soft focus, "
            "watercolor"),
        QStringLiteral(
            "isometric cutaway of a cozy bakery, tiny people kneading bread, shelves of pastries, warm "
            "interior light, low poly, clean render"),
        QStringLiteral(
            "desert caravan crossing towering red dunes under a sky full of stars, milky way, long "
            "exposure, vast and silent"),
        QStringLiteral(
            "a paper boat sailing down a flooded city street, reflections of umbrellas, overcast light, "
            "melancholic, street photography"),
        QStringLiteral(
            "a dragon sleeping on a mountain of old books instead of gold, candlelight, dust motes, "
            "storybook illustration, rich colours"),
        QStringLiteral(
            "close-up of a dewdrop on a spider web at sunrise, a whole meadow reflected inside the drop, "
            "macro photography, sharp focus"),
        QStringLiteral(
            "a steam train crossing a stone viaduct over a frozen valley, snowfall, smoke trailing "
            "behind, cinematic wide shot"),
        QStringLiteral(
            "a market of floating lanterns on a river at night, boats full of fruit and flowers, warm "
            "glow, festive, detailed digital painting"),
        QStringLiteral(
            "portrait of a cat wearing a tiny wizard hat, reading a spell book, candles, dark academia "
            "mood, oil on canvas"),
        QStringLiteral("extraterrestrial alien lanscape with an eco futuristic city, photo, 4k, sharp focus"),
        QStringLiteral("a cliffside monastery above a sea of clouds, prayer flags in the wind, sunrise, "
                       "photorealistic"),
        QStringLiteral("origami cranes flying out of an open window into a pink evening sky, minimal, soft "
                       "shadows, paper texture"),
        QStringLiteral(
            "a robot gardener watering bonsai trees in a quiet courtyard, cherry blossoms falling, "
            "gentle light, anime style"),
        QStringLiteral("an abandoned amusement park reclaimed by nature, ferris wheel covered in ivy, deer "
                       "grazing, foggy morning, eerie and beautiful, wide angle"),
    };
    // The reference stays valid until the program ends, because the list lives in static storage
    // and is never changed after it is built. Callers can index it directly or copy out a single
    // entry; the list itself holds at least one prompt, so choosing an index from its size never
    // meets an empty list.
    return samples;
}
