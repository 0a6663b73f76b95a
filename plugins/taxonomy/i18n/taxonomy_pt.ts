<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>apagada</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Dicionários</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>As categorias, etiquetas e sinais de alerta que podem ser atribuídos a uma conversa. Estas listas são o que os modelos veem e aquilo entre o qual têm de escolher, por isso uma resposta é sempre algo que pode pesquisar mais tarde.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Mostrar as apagadas</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>O assunto da conversa; é escolhida uma por conversa.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Rótulos que podem aplicar-se todos à mesma conversa.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Sinais de alerta</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Coisas que merecem a atenção de alguém. Cada um que é encontrado fica guardado com as palavras em que foi encontrado.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>O que é acrescentado a cada prompt sobre a forma da resposta e o idioma em que deve ser escrita. Ficam escritas no idioma que este programa tinha quando os dicionários foram preenchidos, e não mudam quando muda o idioma — é “Restaurar os valores iniciais” que as reescreve.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valores iniciais</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Repõe todos os dicionários tal como vieram com o programa. As categorias, etiquetas e sinais de alerta já atribuídos às suas conversas não são alterados.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar os valores iniciais</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Algumas entradas que vieram com o programa, e que ninguém alterou, ainda estão no idioma que o programa falava quando foram preenchidas.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Passá-los para este idioma</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Dicionários</translation>
    </message>
</context>
</TS>
