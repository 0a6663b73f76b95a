<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Litterointi</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Tätä keskustelua nauhoitetaan yhä</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Tämän keskustelun ääntä ei ole enää täällä</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Puheentunnistinta ei ole vielä määritetty. Lisää sellainen asetusten Litterointi-kohdassa.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (oletus)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>The transcript was not saved: only a file on this computer can be written.</source>
        <translation>Litteraattia ei tallennettu: vain tämän tietokoneen tiedostoon voi kirjoittaa.</translation>
    </message>
    <message>
        <source>The transcript was not saved: %1 could not be written.</source>
        <translation>Litteraattia ei tallennettu: tiedostoon %1 ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Kuunnellaan…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Tätä keskustelua ei ole litteroitu. Määritä puheentunnistin asetuksissa ja paina sitten Litteroi.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Puheentunnistin ei kuullut tässä keskustelussa mitään. Syy on yleensä hiljaisuus, liian lyhyt puhelu tai väärä kieli – kokeile toista puheentunnistinta yllä olevasta luettelosta.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopioi tämä rivi</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopioi koko litteraatti</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Litteroi</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Tätä keskustelua litteroidaan parhaillaan</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Lähetä tämä keskustelu puheentunnistimelle</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Käytä tätä litterointia</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Tee tästä litterointi, jota haku ja yhteenvedot käyttävät</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Tallenna nimellä…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Poista tämä litterointi</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Tekstinä</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Tekstityksenä (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Tekstityksenä (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Lähde (JSON)</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Tallenna litteraatti</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstitiedostot (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Tekstitykset (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Datatiedostot (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Poistetaanko tämä litterointi?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Keskustelu ja sen ääni säilyvät koskemattomina. Se, mitä puheentunnistin teki siitä, poistuu, samoin sen oma vastaus tiedoston vierestä.</translation>
    </message>
    <message>
        <source>The transcript was saved as %1.</source>
        <translation>Litteraatti tallennettiin tiedostoon %1.</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed yet. Press Transcribe to have it written down.</source>
        <translation>Tätä keskustelua ei ole vielä litteroitu. Paina Litteroi, niin se kirjoitetaan auki.</translation>
    </message>
</context>
<context>
    <name>SettingsTranscription</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>by default</source>
        <translation>oletuksena</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Muuta painamalla</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Litterointi</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Keskustelu litteroidaan, kun pyydät sitä nauhoiteikkunassa – tai itsestään, jos olet ottanut käsittelyn käyttöön kohdassa Käsittely. Omalla koneellasi toimivan puheentunnistimen käyttö ei maksa mitään; pilvessä toimiva veloittaa äänen minuuteista.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Puheentunnistimet</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Mitään ei ole vielä määritetty. Omalla koneellasi toimiva Whisper-palvelin pitää jokaisen keskustelun talon sisällä; OpenAI tarvitsee avaimen ja internetyhteyden.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Litteroi nauhoitettuja keskusteluja</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Kuuntelee keskustelun aikana</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <extracomment>Said of a recogniser that is switched off</extracomment>
        <translation>pois</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Litterointi</translation>
    </message>
</context>
</TS>
