<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Kopiera det här svaret</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Kopiera utbytet med modellen</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopiera den här raden</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Ingenting skrevs: svaret kan bara sparas till en fil på den här datorn.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Ingenting skrevs till %1.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Spara som…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Spara svaret</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textfiler (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Ta bort detta?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 tas bort. Konversationen och dess transkription behålls, och du kan be om det igen. Borttagningen kan inte ångras.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bearbetning</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Den här konversationen transkriberas just nu.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Din fråga</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Modellen svarar utifrån den här konversationen.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Arbetar med det…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Modellen hittade inga varningsflaggor i den här konversationen.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Modellen skrev ingenting om den här konversationen.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Ett svar kräver först en transkription av den här konversationen.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>Svaret sparades som %1.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Bearbetning</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bearbetning</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Bearbeta konversationer automatiskt</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Av: ingenting händer förrän du ber om det i inspelningsfönstret. På: reglerna nedan körs – vilket är det som gör en konversation till en sammanfattning, en kategori och allt annat utan att någon trycker på något. En modell i molnet tar betalt för var och en av dem.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Språkmodeller</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Det som läser en transkription och skriver om den. En modell på din egen dator håller varje konversation inom huset och kostar ingenting att köra.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>av</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Promptar</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Det som modellerna tillfrågas om. Var och en av dessa följde med programmet och var och en av dem kan du ändra – och återställa.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>ändrad</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>av</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytta upp</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytta ned</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regler</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Det som körs av sig självt, i den här ordningen. Var och en utlöses högst en gång per konversation.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Kostnader</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Beloppsgräns per månad</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Tokengräns per månad</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Två gränser, i de två saker som en månad kan räknas i. När någon av dem nås stoppas reglerna tills månaden är slut. Att själv be om något stoppas aldrig.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardvärden</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Återställer promptarna och reglerna som de följde med programmet. Dina språkmodeller lämnas orörda.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Återställ standard</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Inget är inställt än, så ingen konversation kan sammanfattas eller frågas om. Tryck på Lägg till för att ställa in en modell.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Några promptar som följde med programmet, och som ingen har ändrat, är fortfarande på det språk programmet talade när de fylldes i.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Sätt dem på det här språket</translation>
    </message>
</context>
</TS>
