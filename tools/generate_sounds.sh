#!/usr/bin/env bash
# Makes every sound of the game: the interface clicks, the Mandarin voice lines, the
# mission's clips and the music loops, as mono 16-bit WAV files at 22050 Hz named after
# the clip names in src/presentation/sound_names.hpp. The files are committed; run this
# again only to change a sound.
#
#   tools/generate_sounds.sh [OUTPUT_DIR]      (default: assets/sounds)
#
# Needs sox and espeak-ng.
# The note lists that repeat prints are meant to split into one word a note.
# shellcheck disable=SC2046
set -euo pipefail

for tool in sox espeak-ng; do
    command -v "$tool" >/dev/null || { echo "generate_sounds: $tool is missing" >&2; exit 1; }
done

readonly RATE=22050
out=${1:-"$(cd "$(dirname "$0")/.." && pwd)/assets/sounds"}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Noise and dither are seeded, so that the same script makes the same files.
sox() { command sox -R "$@"; }

# Parts stay in 32-bit float so that layers mix and fade without repeated dithering; only a
# finished sound becomes 16-bit. Oscillators run at twice the rate (the plucked string
# needs it) and are brought down as they are written.
raw=(-r "$RATE" -c 1 -b 32 -e floating-point)
readonly SYNTH_RATE=$((2 * RATE))

# --- building blocks ----------------------------------------------------------------------

# synth FILE SECONDS "OSCILLATORS" [EFFECTS...]: a mono part made by sox's synthesiser,
# well below full scale so that the effects after it have room.
synth() {
    local file=$1 length=$2 oscillators
    read -ra oscillators <<<"$3"
    shift 3
    sox -r "$SYNTH_RATE" -c 1 -b 32 -e floating-point -n "${raw[@]}" "$file" \
        synth "$length" "${oscillators[@]}" gain -10 "$@"
}

# silence FILE SECONDS
silence() {
    sox "${raw[@]}" -n "${raw[@]}" "$1" trim 0 "$2"
}

# mix FILE [-v GAIN] PART [-v GAIN] PART...: parts played together, the shorter padded.
mix() {
    local file=$1
    shift
    sox -m "$@" "${raw[@]}" "$file"
}

# delayed FILE PART SECONDS: the part, starting later.
delayed() {
    sox "$2" "${raw[@]}" "$1" pad "$3"
}

# finish NAME LEVEL PART [EFFECTS...]: writes assets/sounds/NAME.wav at the RMS LEVEL (of
# full scale), so that sounds of one kind are equally loud; the gain stops short of taking
# the loudest sample above -1 dB.
finish() {
    local name=$1 level=$2 part=$3 stats gain
    shift 3
    sox "$part" "${raw[@]}" "$work/finished.wav" "$@"
    stats=$(sox "$work/finished.wav" -n stat 2>&1)
    gain=$(awk -v level="$level" '
        /Maximum amplitude/ { peak = $3 }
        /Minimum amplitude/ { if (-$3 > peak) peak = -$3 }
        /RMS +amplitude/ { rms = $3 }
        END {
            g = level / rms
            if (g * peak > 0.89) g = 0.89 / peak
            printf "%.2f", 20 * log(g) / log(10)
        }' <<<"$stats")
    sox "$work/finished.wav" -r "$RATE" -c 1 -b 16 -e signed-integer "$out/$name.wav" gain "$gain"
}

# Loudness of each kind of sound: the clicks sit under the voice, the music under both.
readonly CLICK=0.1 VOICE=0.16 MUSIC=0.09

# speak FILE PINYIN [WORDS_PER_MINUTE [PITCH]]: a Mandarin voice line. The plain Mandarin
# voice reads tone digits aloud, so the lines are written in pinyin with tone numbers.
speak() {
    local file=$1 text=$2 speed=${3:-145} pitch=${4:-42}
    espeak-ng -v cmn-latn-pinyin -s "$speed" -p "$pitch" -w "$work/speech.wav" "$text"
    # The speaker's own leading and trailing silence goes; a little low cut, presence and
    # compression and a short room make the line clear over the music.
    sox "$work/speech.wav" "${raw[@]}" "$file" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% \
        reverse gain -6 highpass 110 equalizer 2800 1.2q 3 \
        compand 0.01,0.2 -70,-70,-40,-22,0,-8 0 -90 0.01 reverb 18 50 40 pad 0.02 0.05
}

# --- music: notes and patterns on a grid of sixteenth notes --------------------------------
# Lengths are whole samples so that every layer of a loop is exactly as long as the others
# and the loop closes on a note boundary, which is what keeps its seam clean.

# note VOICE SAMPLES FILE NOTES: NOTES is a note name as sox reads it (C4, F#3, Bb2),
# several joined by "+" (a chord) or "." for a rest. Every voice fades in and out over its
# own length, so notes join without clicks.
note() {
    local voice=$1 length=$2 file=$3 notes=$4
    if [[ $notes == . ]]; then
        silence "$file" "${length}s"
        return
    fi
    # Lengths below are in samples at the oscillators' rate.
    local names kind effects=() oscillators=() n=$((2 * length))
    IFS=+ read -ra names <<<"$notes"
    case $voice in
        pad)  # soft sustained chords
            kind=triangle
            effects=(lowpass 1300 fade q $((n / 5))s "${n}s" $((n / 3))s) ;;
        strings)  # trembling chords for tense passages
            kind=sawtooth
            effects=(lowpass 1100 tremolo 7 45 fade q $((n / 8))s "${n}s" $((n / 4))s) ;;
        pluck)  # arpeggios and ostinatos
            kind=pluck
            effects=(lowpass 3500 fade q 30s "${n}s" $((n / 3))s) ;;
        bass)
            kind=triangle
            effects=(lowpass 450 fade q 80s "${n}s" $((n / 3))s) ;;
        brass)  # the victory fanfare's lead
            kind=sawtooth
            effects=(lowpass 1800 fade q 300s "${n}s" $((n / 4))s) ;;
        *) echo "generate_sounds: no voice $voice" >&2; exit 1 ;;
    esac
    for name in "${names[@]}"; do oscillators+=("$kind" "$name"); done
    sox -r "$SYNTH_RATE" -c "${#names[@]}" -b 32 -e floating-point -n "${raw[@]}" "$file" \
        synth "${n}s" "${oscillators[@]}" gain -12 remix - "${effects[@]}"
}

# line FILE STEP VOICE TOKEN...: notes in a row; a token is NOTES:STEPS (one step when
# ":STEPS" is left out). Equal notes are made once.
line() {
    local file=$1 step=$2 voice=$3
    shift 3
    local parts=() token notes steps part
    for token in "$@"; do
        notes=${token%%:*}
        steps=1
        [[ $token == *:* ]] && steps=${token##*:}
        part="$work/note_${voice}_${step}_${steps}_${notes//#/s}.wav"
        [[ -f $part ]] || note "$voice" $((step * steps)) "$part" "$notes"
        parts+=("$part")
    done
    sox "${parts[@]}" "${raw[@]}" "$file"
}

# repeat COUNT WORD...: the words COUNT times over.
repeat() {
    local count=$1 i
    shift
    for ((i = 0; i < count; i++)); do printf '%s\n' "$@"; done
}

# bars COUNT PATTERN: a drum pattern of one bar, COUNT times over.
bars() {
    local i
    for ((i = 0; i < $1; i++)); do printf '%s' "$2"; done
}

# hits FILE STEP SOUND PATTERN: one drum of a loop, "x" a hit and "." a rest per step; a hit
# rings until the next one.
hits() {
    local file=$1 step=$2 sound=$3 pattern=$4
    local segments=() current="" i c segment length part parts=()
    for ((i = 0; i < ${#pattern}; i++)); do
        c=${pattern:i:1}
        if [[ $c == x && -n $current ]]; then
            segments+=("$current")
            current=""
        fi
        current+=$c
    done
    segments+=("$current")
    for segment in "${segments[@]}"; do
        length=$((${#segment} * step))
        part="$work/hit_$(basename "$sound" .wav)_${length}_${segment:0:1}.wav"
        if [[ ! -f $part ]]; then
            if [[ ${segment:0:1} == x ]]; then
                sox "$sound" "$work/rest.wav" "${raw[@]}" "$part" trim 0 "${length}s" \
                    fade q 0 "${length}s" 200s
            else
                silence "$part" "${length}s"
            fi
        fi
        parts+=("$part")
    done
    sox "${parts[@]}" "${raw[@]}" "$file"
}

# loop NAME PART: the finished music file. The loop is rendered twice and the second copy
# kept, so that the room's echo of its last bar carries over into its first.
loop() {
    local name=$1 part=$2 length
    length=$(soxi -s "$part")
    sox "$part" "$part" "${raw[@]}" "$work/twice.wav" reverb 25 50 60
    finish "$name" "$MUSIC" "$work/twice.wav" trim "${length}s" "${length}s"
}

# The drum kit, and a rest longer than any drum, to fill a step after a short hit.
silence "$work/rest.wav" 4
kick=$work/kick.wav
snare=$work/snare.wav
hat=$work/hat.wav
thump=$work/thump.wav
synth "$kick" 0.3 "sine 140:42" fade q 0.002 0.3 0.26
synth "$work/snare_tone.wav" 0.12 "sine 190:160" fade q 0.001 0.12 0.11
synth "$work/snare_noise.wav" 0.18 "noise" highpass 1200 lowpass 7000 fade q 0.001 0.18 0.17
mix "$snare" -v 0.6 "$work/snare_tone.wav" -v 0.8 "$work/snare_noise.wav"
synth "$hat" 0.05 "noise" highpass 7500 fade q 0.001 0.05 0.045
synth "$thump" 0.35 "sine 70:48" fade q 0.004 0.35 0.3

# drums FILE STEP KICKS SNARES HATS: the three drums of a loop mixed, hats kept quiet.
drums() {
    local file=$1 step=$2
    hits "$work/kicks.wav" "$step" "$kick" "$3"
    hits "$work/snares.wav" "$step" "$snare" "$4"
    hits "$work/hats.wav" "$step" "$hat" "$5"
    mix "$file" -v 1 "$work/kicks.wav" -v 0.55 "$work/snares.wav" -v 0.25 "$work/hats.wav"
}

# --- music loops ---------------------------------------------------------------------------

# Main menu: A minor, steady and hopeful, four bars at 105 beats a minute.
main_menu() {
    local s=3150
    line "$work/pad.wav" $s pad A3+C4+E4:16 F3+A3+C4:16 G3+C4+E4:16 G3+B3+D4:16
    line "$work/bass.wav" $s bass $(repeat 2 A2:2 A2:2 A3:2 A2:2) $(repeat 2 F2:2 F2:2 F3:2 F2:2) \
        $(repeat 2 C3:2 C3:2 C4:2 C3:2) $(repeat 2 G2:2 G2:2 G3:2 G2:2)
    line "$work/arp.wav" $s pluck \
        $(repeat 2 A4:2 E5:2 C5:2 E5:2) $(repeat 2 F4:2 C5:2 A4:2 C5:2) \
        $(repeat 2 G4:2 E5:2 C5:2 E5:2) $(repeat 2 G4:2 D5:2 B4:2 D5:2)
    drums "$work/drums.wav" $s "$(bars 4 x.......x.x.....)" \
        "$(bars 4 ....x.......x...)" "$(bars 4 ..x...x...x...x.)"
    mix "$work/music.wav" -v 0.8 "$work/pad.wav" -v 0.9 "$work/bass.wav" -v 0.7 "$work/arp.wav" \
        -v 0.6 "$work/drums.wav"
    loop music_main_menu "$work/music.wav"
}

# Level selection: C major, light and bright, four bars at 120 beats a minute.
level_selection() {
    local s=2756
    line "$work/pad.wav" $s pad C4+E4+G4:16 A3+C4+E4:16 A3+C4+F4:16 B3+D4+G4:16
    line "$work/bass.wav" $s bass $(for r in C3 A2 F2 G2; do repeat 4 $r:4; done)
    line "$work/arp.wav" $s pluck \
        $(repeat 2 C5:2 G4:2 E5:2 G4:2) $(repeat 2 A4:2 E4:2 C5:2 E4:2) \
        $(repeat 2 A4:2 F4:2 C5:2 F4:2) $(repeat 2 B4:2 G4:2 D5:2 G4:2)
    drums "$work/drums.wav" $s "$(bars 4 x.....x...x.....)" \
        "$(bars 4 ................)" "$(bars 4 x.x.x.x.x.x.x.x.)"
    mix "$work/music.wav" -v 0.8 "$work/pad.wav" -v 0.8 "$work/bass.wav" -v 0.8 "$work/arp.wav" \
        -v 0.5 "$work/drums.wav"
    loop music_level_selection "$work/music.wav"
}

# Mission: D minor, driving eighths, four bars at 120 beats a minute.
mission() {
    local s=2756
    line "$work/pad.wav" $s strings D3+F3+A3:32 Bb2+D3+F3:16 C3+E3+G3:16
    line "$work/bass.wav" $s bass $(for r in D2 D2 Bb1 C2; do repeat 8 $r:2; done)
    line "$work/arp.wav" $s pluck \
        $(repeat 2 .:2 D5:2 .:2 A4:2 .:2 F5:2 .:2 A4:2) \
        .:2 D5:2 .:2 Bb4:2 .:2 F5:2 .:2 Bb4:2 .:2 E5:2 .:2 C5:2 .:2 G5:2 .:2 C5:2
    drums "$work/drums.wav" $s "$(bars 4 x.....x.x...x...)" \
        "$(bars 4 ....x.......x...)" "$(bars 4 x.xxx.xxx.xxx.xx)"
    mix "$work/music.wav" -v 0.7 "$work/pad.wav" -v 1 "$work/bass.wav" -v 0.6 "$work/arp.wav" \
        -v 0.7 "$work/drums.wav"
    loop music_mission "$work/music.wav"
}

# Mission closing: E minor, tense, a pulsing pedal and a heartbeat, six bars at 150 beats a
# minute ending on the dominant so that it turns back into its start.
mission_closing() {
    local s=2205
    line "$work/pad.wav" $s strings E3+G3+B3:32 F3+A3+C4:16 E3+G3+B3:16 C3+E3+G3:16 B2+D#3+F#3:16
    line "$work/bass.wav" $s bass $(repeat 32 E2) $(repeat 16 F2) $(repeat 16 E2) $(repeat 16 C2) \
        $(repeat 16 B1)
    line "$work/arp.wav" $s pluck $(repeat 8 E5:2 B4:2) $(repeat 4 F5:2 C5:2) $(repeat 4 E5:2 B4:2) \
        $(repeat 4 E5:2 G4:2) $(repeat 4 D#5:2 B4:2)
    hits "$work/beats.wav" $s "$thump" "$(bars 6 x..x............)"
    hits "$work/hats.wav" $s "$hat" "$(bars 6 xxxxxxxxxxxxxxxx)"
    mix "$work/music.wav" -v 0.8 "$work/pad.wav" -v 0.8 "$work/bass.wav" -v 0.45 "$work/arp.wav" \
        -v 1 "$work/beats.wav" -v 0.15 "$work/hats.wav"
    loop music_mission_closing "$work/music.wav"
}

# Victory: C major fanfare, four bars at 120 beats a minute.
victory() {
    local s=2756
    line "$work/pad.wav" $s pad C4+E4+G4:16 C4+F4+A4:16 B3+D4+G4:16 C4+E4+G4:16
    line "$work/bass.wav" $s bass $(for r in C3 F2 G2 C3; do repeat 4 $r:4; done)
    line "$work/lead.wav" $s brass G4:2 C5:2 E5:2 G5:10 A5:4 F5:4 C5:4 A4:4 \
        B4:4 D5:4 G5:4 F5:4 E5:8 D5:4 C5:4
    drums "$work/drums.wav" $s "$(bars 4 x.......x.......)" \
        "$(bars 3 ....x.......x...)....x.......x.xx" \
        "$(bars 4 x.x.x.x.x.x.x.x.)"
    mix "$work/music.wav" -v 0.7 "$work/pad.wav" -v 0.8 "$work/bass.wav" -v 0.7 "$work/lead.wav" \
        -v 0.6 "$work/drums.wav"
    loop music_victory "$work/music.wav"
}

# --- interface sounds ----------------------------------------------------------------------

# An ordinary press: a short, soft tick.
synth "$work/a.wav" 0.008 "noise" highpass 2500 fade q 0 0.008 0.006
synth "$work/b.wav" 0.07 "sine 1500:900" fade q 0.001 0.07 0.06
mix "$work/click.wav" -v 0.5 "$work/a.wav" -v 1 "$work/b.wav"
finish button_click "$CLICK" "$work/click.wav"

# Back: two falling notes.
synth "$work/a.wav" 0.07 "triangle E5" fade q 0.002 0.07 0.03
synth "$work/b.wav" 0.11 "triangle A4" fade q 0.002 0.11 0.08
sox "$work/a.wav" "$work/b.wav" "${raw[@]}" "$work/back.wav"
finish back_button_click "$CLICK" "$work/back.wav"

# Loadout: a weapon's slide pulled back and let go.
synth "$work/a.wav" 0.045 "noise" bandpass 3200 1q fade q 0.001 0.045 0.035
synth "$work/b.wav" 0.07 "noise" bandpass 1800 1q fade q 0.001 0.07 0.06
synth "$work/c.wav" 0.09 "sine 150:70" fade q 0.001 0.09 0.08
mix "$work/latch.wav" -v 0.8 "$work/b.wav" -v 1 "$work/c.wav"
delayed "$work/d.wav" "$work/latch.wav" 0.1
mix "$work/loadout.wav" -v 1 "$work/a.wav" -v 1 "$work/d.wav"
finish loadout_button_click "$CLICK" "$work/loadout.wav"

# Store: a till's two-note bell.
synth "$work/a.wav" 0.08 "sine B5" fade q 0.001 0.08 0.05
synth "$work/b.wav" 0.32 "sine E6" fade q 0.001 0.32 0.3
sox "$work/a.wav" "$work/b.wav" "${raw[@]}" "$work/store.wav"
finish store_button_click "$CLICK" "$work/store.wav"

# Level select: a rising blip and its echo an octave up.
synth "$work/a.wav" 0.1 "sine 600:1200" fade q 0.003 0.1 0.04
synth "$work/b.wav" 0.08 "sine 1200:2000" fade q 0.003 0.08 0.06
delayed "$work/c.wav" "$work/b.wav" 0.09
mix "$work/select.wav" -v 1 "$work/a.wav" -v 0.6 "$work/c.wav"
finish level_select_button_click "$CLICK" "$work/select.wav"

# Play: a bright rising major arpeggio.
line "$work/play.wav" 1323 pluck C5 E5 G5 C6:6
finish play_button_click "$CLICK" "$work/play.wav"

# Settings: a dial turned two notches.
synth "$work/a.wav" 0.05 "square G5" lowpass 3000 fade q 0.001 0.05 0.045
synth "$work/b.wav" 0.06 "square D6" lowpass 3000 fade q 0.001 0.06 0.055
delayed "$work/c.wav" "$work/b.wav" 0.08
mix "$work/setting.wav" -v 0.8 "$work/a.wav" -v 0.8 "$work/c.wav"
finish setting_button_click "$CLICK" "$work/setting.wav"

# Let's go: a rising swell under the call 我们走.
synth "$work/a.wav" 0.5 "sawtooth 220:880" lowpass 1600 fade q 0.05 0.5 0.25
speak "$work/voice.wav" "wo3 men5 zou3" 150 50
delayed "$work/b.wav" "$work/voice.wav" 0.15
mix "$work/letsgo.wav" -v 0.35 "$work/a.wav" -v 1 "$work/b.wav"
finish lets_go "$VOICE" "$work/letsgo.wav"

# --- voice lines ---------------------------------------------------------------------------

speak "$work/voice.wav" "ni3 jiao4 shen2 me5 ming2 zi5"
finish whats_your_name "$VOICE" "$work/voice.wav"
speak "$work/voice.wav" "xie4 xie4"
finish thank_you "$VOICE" "$work/voice.wav"
speak "$work/voice.wav" "huan1 ying2 hui2 lai2"
finish welcome_back "$VOICE" "$work/voice.wav"
speak "$work/voice.wav" "bu2 ke4 qi5"
finish youre_welcome "$VOICE" "$work/voice.wav"

# --- the mission's clips -------------------------------------------------------------------

# Get ready: a radio's double chirp, then 准备好.
synth "$work/a.wav" 0.06 "sine 1400" fade q 0.002 0.06 0.02
silence "$work/gap.wav" 0.05
sox "$work/a.wav" "$work/gap.wav" "$work/a.wav" "${raw[@]}" "$work/chirp.wav" highpass 400
speak "$work/voice.wav" "zhun3 bei4 hao3" 140 38
delayed "$work/b.wav" "$work/voice.wav" 0.25
mix "$work/ready.wav" -v 0.5 "$work/chirp.wav" -v 1 "$work/b.wav"
finish get_ready "$VOICE" "$work/ready.wav"

# Adrenaline reminder: a low-health alarm, then 用肾上腺素.
synth "$work/a.wav" 0.12 "triangle 880" fade q 0.005 0.12 0.04
silence "$work/gap.wav" 0.06
sox "$work/a.wav" "$work/gap.wav" "$work/a.wav" "${raw[@]}" "$work/alarm.wav"
speak "$work/voice.wav" "yong4 shen4 shang4 xian4 su4" 150 40
delayed "$work/b.wav" "$work/voice.wav" 0.4
mix "$work/adrenaline.wav" -v 0.45 "$work/alarm.wav" -v 1 "$work/b.wav"
finish adrenaline_reminder "$VOICE" "$work/adrenaline.wav"

# Head shot: a hard thud with a metallic ring.
synth "$work/a.wav" 0.5 "pluck C7" fade q 0.001 0.5 0.4
synth "$work/b.wav" 0.5 "pluck G7" fade q 0.001 0.5 0.45
synth "$work/c.wav" 0.15 "sine 110:55" fade q 0.001 0.15 0.12
mix "$work/headshot.wav" -v 0.6 "$work/a.wav" -v 0.4 "$work/b.wav" -v 1 "$work/c.wav"
finish headshot "$CLICK" "$work/headshot.wav"

# Game over: four falling semitones, the last held.
line "$work/over.wav" 6615 pad G4+D4:1 F#4+C#4:1 F4+C4:1 E4+B3:4
finish game_over "$CLICK" "$work/over.wav"

# Empty: a dry click of the trigger with no round to fire, a small tick over a dull knock.
synth "$work/a.wav" 0.012 "noise" bandpass 4200 2q fade q 0 0.012 0.01
synth "$work/b.wav" 0.05 "sine 420:180" fade q 0.001 0.05 0.045
mix "$work/empty.wav" -v 1 "$work/a.wav" -v 0.7 "$work/b.wav"
finish empty_click "$CLICK" "$work/empty.wav"

# Heartbeat: the two low thumps of one beat, lub then dub.
synth "$work/a.wav" 0.11 "sine 96:52" lowpass 400 fade q 0.004 0.11 0.09
synth "$work/b.wav" 0.09 "sine 84:46" lowpass 360 fade q 0.004 0.09 0.075
delayed "$work/c.wav" "$work/b.wav" 0.19
mix "$work/heartbeat.wav" -v 1 "$work/a.wav" -v 0.75 "$work/c.wav"
finish heartbeat "$CLICK" "$work/heartbeat.wav"

# --- the results screen ----------------------------------------------------------------------

# Piggy bank: coins poured in, a run of small bell pings over a second, the last one ringing.
# ping FILE SECONDS LOW HIGH: a coin's two partials.
ping() {
    synth "$work/low.wav" "$2" "sine $3" fade q 0.001 "$2" "$2"
    synth "$work/high.wav" "$2" "sine $4" fade q 0.001 "$2" "$2"
    mix "$1" -v 1 "$work/low.wav" -v 0.7 "$work/high.wav"
}
ping "$work/a.wav" 0.16 B6 E7
ping "$work/b.wav" 0.16 G#6 C#7
silence "$work/gap.wav" 0.03
sox "$work/a.wav" "$work/gap.wav" "$work/b.wav" "$work/a.wav" "$work/gap.wav" "$work/b.wav" \
    "$work/a.wav" "$work/b.wav" "${raw[@]}" "$work/coins.wav"
ping "$work/c.wav" 0.6 E7 B7
sox "$work/coins.wav" "$work/c.wav" "${raw[@]}" "$work/chuching.wav" reverb 20 50 40
finish feed_chuching "$CLICK" "$work/chuching.wav"

# Level up: the medal lands with a bright bell chord over a thud, the old level drops away
# on a falling note and the new level rises on a climbing one with a bell at its top.
line "$work/a.wav" 22050 pluck C6+E6+G6
synth "$work/b.wav" 0.25 "sine 90:45" fade q 0.001 0.25 0.2
mix "$work/medal.wav" -v 1 "$work/a.wav" -v 0.8 "$work/b.wav"
finish level_up_medal "$CLICK" "$work/medal.wav" reverb 30 50 60
synth "$work/a.wav" 0.22 "triangle 660:330" fade q 0.002 0.22 0.15
finish level_up_previous "$CLICK" "$work/a.wav"
synth "$work/a.wav" 0.3 "triangle 520:1320" fade q 0.002 0.3 0.12
synth "$work/b.wav" 0.5 "pluck C7" fade q 0.001 0.5 0.45
delayed "$work/c.wav" "$work/b.wav" 0.22
mix "$work/next.wav" -v 0.8 "$work/a.wav" -v 0.6 "$work/c.wav"
finish level_up_next "$CLICK" "$work/next.wav"

main_menu
level_selection
mission
mission_closing
victory

sounds=("$out"/*.wav)
echo "generate_sounds: ${#sounds[@]} sounds in $out"
