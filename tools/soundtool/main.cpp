// soundtool: makes the sounds of the sound bank, each a RIFF WAVE file of 22050 Hz, mono,
// signed 16-bit PCM, without leading or trailing silence, normalised to one common peak.
//
//   soundtool speak --out OUT.wav --text S,I [--text S,I]... SOURCE.txt...
//       says the texts (S,I) of the string-table sources, joined with a blank, with espeak-ng's
//       Italian voice; a text's spoken variant ("S,I voice: ...") is said instead when written.
//       A --text of punctuation only ("," or "?") is put right after the text before it, as
//       the program joins texts ("%s, %s", "%s?").
//   soundtool effect --out OUT.wav RECIPE.sox
//       synthesises an effect with sox: every line of the recipe is one layer, the arguments
//       of "sox -n OUT" (starting with "synth"); the layers are mixed; must last under 1 s
//
// Every sound is then brought to one loudness: its RMS level is set to --level DBFS (default
// -21), less where a peak would pass --ceiling DBFS (default -1), so that messages and effects
// sound equally loud one after the other.
//
// Common options: --peak DBFS (default -3, the first normalisation), --speed WPM (speech,
//                 default 145), --voice NAME (speech, default "it"). Helpers are run by
//                 argument vector.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "runprogram.h"
#include "strsource.h"
#include "textfile.h"
#include "wavcheck.h"

namespace {

const char* const kFormat[] = {"-r", "22050", "-c", "1", "-b", "16", "-e", "signed-integer"};

// One part of what is said: a text of the sources, or punctuation put after the part before.
struct SpokenPart {
    tools::TextKey key;
    std::string punctuation;
};

bool IsPunctuation(const std::string& s) {
    return !s.empty() && s.find_first_not_of(",.;:!?") == std::string::npos;
}

struct Options {
    std::string mode, out, peak = "-3", speed = "145", voice = "it";
    double level = -21.0, ceiling = -1.0;
    std::vector<SpokenPart> keys;
    std::vector<std::string> inputs;
};

int Usage() {
    std::fprintf(stderr,
                 "usage: soundtool speak --out OUT.wav --text S,I [--text S,I]... SOURCE.txt...\n"
                 "       soundtool effect --out OUT.wav RECIPE.sox\n"
                 "       options: --peak DBFS  --speed WPM  --voice NAME\n");
    return 2;
}

std::vector<std::string> WithFormat(std::vector<std::string> argv) {
    argv.insert(argv.end(), std::begin(kFormat), std::end(kFormat));
    return argv;
}

// Trims silence at both ends (speech), normalises the peak, and fades the very ends by a few
// milliseconds so that no sound starts or stops with a click.
bool Finish(const std::string& in, const std::string& out, const Options& o, bool trim) {
    std::vector<std::string> argv = {"sox", "-R", in};
    argv = WithFormat(argv);
    argv.push_back("-t");
    argv.push_back("wav"); // the output's name need not end in .wav
    argv.push_back(out);
    if (trim) {
        for (const char* a : {"silence", "1", "0.005", "0.2%", "reverse", "silence", "1", "0.005",
                              "0.2%", "reverse"})
            argv.push_back(a);
    }
    // Fading in, reversing, fading in again and turning back needs no known length (the
    // silence effect leaves it unknown). The peak is set last, after the fades.
    for (const char* a : {"fade", "h", "0.004", "reverse", "fade", "h", "0.006", "reverse"})
        argv.push_back(a);
    for (const char* a : {"gain", "-n"})
        argv.push_back(a);
    argv.push_back(o.peak);
    return tools::RunProgram(argv);
}

bool Speak(const Options& o, const std::string& temp) {
    tools::TextSources sources;
    std::string error;
    for (const std::string& path : o.inputs)
        if (!sources.AddFile(path, error))
            return std::fprintf(stderr, "%s\n", error.c_str()), false;
    if (!sources.Finish(error)) return std::fprintf(stderr, "%s\n", error.c_str()), false;
    std::string said;
    for (const SpokenPart& part : o.keys) {
        if (!part.punctuation.empty()) {
            said += part.punctuation;
            continue;
        }
        const tools::TextKey& key = part.key;
        const tools::TextEntry* entry = sources.Find(key);
        if (!entry) {
            std::fprintf(stderr, "%s: text %s is written in no source\n", o.out.c_str(),
                         tools::KeyName(key).c_str());
            return false;
        }
        std::string text = entry->hasVoice ? entry->voice.utf8 : entry->text.utf8;
        if (!said.empty()) said += ' ';
        said += tools::SpeakableText(text);
    }
    if (said.find_first_not_of(' ') == std::string::npos) {
        std::fprintf(stderr, "%s: nothing to say\n", o.out.c_str());
        return false;
    }
    // The text goes through a file: it never becomes an option of the synthesiser.
    std::string textFile = temp + ".txt", raw = temp + ".wav";
    if (!tools::WriteFileAtomic(textFile, said)) return false;
    bool ok = tools::RunProgram({"espeak-ng", "-v", o.voice, "-s", o.speed, "-b", "1", "-f",
                                 textFile, "-w", raw}) &&
              Finish(raw, o.out, o, true);
    std::remove(textFile.c_str());
    std::remove(raw.c_str());
    return ok;
}

bool Effect(const Options& o, const std::string& temp) {
    if (o.inputs.size() != 1) return Usage(), false;
    std::string recipe;
    if (!tools::ReadFile(o.inputs[0], recipe)) {
        std::fprintf(stderr, "%s: cannot read the recipe\n", o.inputs[0].c_str());
        return false;
    }
    std::vector<std::string> layers;
    bool ok = true;
    int lineNo = 0;
    for (const std::string& rawLine : tools::SplitLines(recipe)) {
        ++lineNo;
        std::string line = rawLine.substr(0, rawLine.find('#'));
        std::vector<std::string> words = tools::SplitWords(line);
        if (words.empty()) continue;
        if (words[0] != "synth") {
            std::fprintf(stderr, "%s:%d: a layer starts with \"synth\"\n", o.inputs[0].c_str(),
                         lineNo);
            ok = false;
            break;
        }
        std::string layer = temp + ".layer" + std::to_string(layers.size()) + ".wav";
        // -R: repeatable noise, so that a rebuild makes the same bytes.
        std::vector<std::string> argv = WithFormat({"sox", "-R", "-n"});
        argv.push_back(layer);
        argv.insert(argv.end(), words.begin(), words.end());
        layers.push_back(layer);
        if (!(ok = tools::RunProgram(argv))) break;
    }
    if (ok && layers.empty()) {
        std::fprintf(stderr, "%s: no layer\n", o.inputs[0].c_str());
        ok = false;
    }
    std::string mixed = temp + ".mix.wav";
    if (ok) {
        if (layers.size() == 1) {
            ok = Finish(layers[0], o.out, o, false);
        } else {
            std::vector<std::string> argv = {"sox", "-R", "-m"};
            argv.insert(argv.end(), layers.begin(), layers.end());
            argv.push_back(mixed);
            ok = tools::RunProgram(argv) && Finish(mixed, o.out, o, false);
        }
    }
    for (const std::string& layer : layers)
        std::remove(layer.c_str());
    std::remove(mixed.c_str());
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    Options o;
    o.mode = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        bool more = i + 1 < argc;
        if (a == "--out" && more)
            o.out = argv[++i];
        else if (a == "--peak" && more)
            o.peak = argv[++i];
        else if (a == "--level" && more)
            o.level = std::atof(argv[++i]);
        else if (a == "--ceiling" && more)
            o.ceiling = std::atof(argv[++i]);
        else if (a == "--speed" && more)
            o.speed = argv[++i];
        else if (a == "--voice" && more)
            o.voice = argv[++i];
        else if (a == "--text" && more) {
            SpokenPart part;
            const std::string value = argv[++i];
            if (IsPunctuation(value))
                part.punctuation = value;
            else if (!tools::ParseKey(value, part.key))
                return Usage();
            o.keys.push_back(part);
        } else if (!a.empty() && a[0] == '-')
            return Usage();
        else
            o.inputs.push_back(a);
    }
    if (o.out.empty() || o.inputs.empty()) return Usage();
    std::string temp = o.out + ".tmp";
    bool ok;
    if (o.mode == "speak")
        ok = !o.keys.empty() && Speak(o, temp);
    else if (o.mode == "effect")
        ok = Effect(o, temp);
    else
        return Usage();
    if (!ok) {
        std::remove(o.out.c_str());
        return 1;
    }

    // Check what the helpers made: the program opens its mixer at 22050 Hz mono 16-bit.
    std::string bytes, error;
    tools::WavInfo info;
    if (!tools::ReadFile(o.out, bytes) || !tools::ReadWavInfo(bytes, info, error)) {
        std::fprintf(stderr, "%s: %s\n", o.out.c_str(), error.c_str());
        std::remove(o.out.c_str());
        return 1;
    }
    if (info.format != 1 || info.channels != 1 || info.rate != 22050 || info.bits != 16) {
        std::fprintf(stderr,
                     "%s: made format %u, %u channels, %lu Hz, %u bits instead of PCM "
                     "mono 22050 Hz 16 bits\n",
                     o.out.c_str(), info.format, info.channels, info.rate, info.bits);
        std::remove(o.out.c_str());
        return 1;
    }
    if (o.mode == "effect" && info.Seconds() >= 1.0) {
        std::fprintf(stderr, "%s: an effect must be shorter than 1 s, this one lasts %.2f s\n",
                     o.out.c_str(), info.Seconds());
        std::remove(o.out.c_str());
        return 1;
    }
    const double gain = tools::LevelSamples(bytes, info, o.level, o.ceiling);
    if (!tools::WriteFileAtomic(o.out, bytes) || !tools::ReadWavInfo(bytes, info, error)) {
        std::fprintf(stderr, "%s: cannot write the levelled sound\n", o.out.c_str());
        std::remove(o.out.c_str());
        return 1;
    }
    std::printf("soundtool: %s %.3f s, peak %.1f dBFS, RMS %.1f dBFS (gain %+.1f dB)\n",
                o.out.c_str(), info.Seconds(), tools::Dbfs(info.peak), tools::Dbfs(info.rms), gain);
    return 0;
}
