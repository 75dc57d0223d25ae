// The site in real browsers (the system's Chromium and Firefox ESR, headless), opened from file://:
// loading, the view buttons, the options, the page download, the picture, the boxes, dropped files,
// and no request leaving the page.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, test, before, after } = require('node:test');
const { EXEMPLOS, FASES_ERRADAS, AVISOS_FASES_ERRADAS, pastaTemporaria, exportar, simular, lerZip } = require('./comum.js');
const { NAVEGADORES, abrirNavegador, abrirSite, carregarNoSite, baixado, contextoDaImagem } = require('./navegador.js');

const TEMP = pastaTemporaria('gr-site-');
const ETAPA = path.join(EXEMPLOS, 'etapa.ini');
const BOTOES = [['Final', 2], ['Geral (Semis)', -3], ['Semifinal A', 0], ['Semifinal B', 1], ['Tomada', -1], ['Análise', -5]];
const decodificador = new TextDecoder('windows-1252');


// The exporter's pages of etapa.ini for an options set, by view word.
const exportados = new Map();
function paginaExportada(palavra, opcoes = {}, paraNavegador = false) {
  const chave = JSON.stringify([opcoes, paraNavegador]);
  if (!exportados.has(chave)) {
    exportados.set(chave, exportar(ETAPA, opcoes, paraNavegador, path.join(TEMP, `export_${exportados.size}`), ['--analise']));
  }
  const arquivo = exportados.get(chave).find((gravado) => path.basename(gravado) === `etapa_${palavra}.htm`);
  return fs.readFileSync(arquivo);
}

for (const tipo of NAVEGADORES) {
  describe(tipo, () => {
    let navegador;
    let pagina;

    before(async () => {
      navegador = await abrirNavegador(tipo);
      pagina = await abrirSite(navegador);
    });

    after(async () => {
      await navegador?.close();
    });

    // The frame's body, element by element, equals the page parsed on its own (as windows-1252).
    async function quadroMostra(bytes) {
      const texto = decodificador.decode(bytes);
      return pagina.evaluate((esperado) => {
        const quadro = document.getElementById('Browser').contentDocument;
        const referencia = new DOMParser().parseFromString(esperado, 'text/html');
        const resumo = (documento) => Array.from(documento.body.querySelectorAll('*'), (e) => e.tagName).join(',') +
          '|' + documento.body.textContent;
        return quadro.compatMode === 'BackCompat' && resumo(quadro) === resumo(referencia);
      }, texto);
    }

    function visaoNoQuadro() {
      return pagina.$eval('#Browser', (quadro) => quadro.dataset.visao);
    }

    async function clicarBotaoVisao(titulo, visao) {
      await pagina.evaluate((t) => Array.from(document.querySelectorAll('#Painel_Auxiliar button'))
        .find((b) => b.textContent === t).click(), titulo);
      await pagina.waitForFunction((v) => document.getElementById('Browser').dataset.visao === v, {}, String(visao));
    }

    function esperarArquivo(nome) {
      return baixado(pagina, nome);
    }

    async function textoDaCaixa() {
      await pagina.waitForFunction(() => document.getElementById('Caixa').open);
      return pagina.evaluate(() => [document.getElementById('Caixa_Titulo').textContent,
        document.getElementById('Caixa_Texto').textContent]);
    }

    // OK, then wait until that box is gone (the next one may open at once).
    async function fecharCaixa() {
      const vez = await pagina.$eval('#Caixa', (caixa) => caixa.dataset.vez);
      await pagina.click('#Caixa_OK');
      await pagina.waitForFunction((v) => {
        const caixa = document.getElementById('Caixa');
        return !caixa.open || caixa.dataset.vez !== v;
      }, {}, vez);
    }

    function estadoDosControles() {
      return pagina.evaluate(() => Object.fromEntries(Array.from(
        document.querySelectorAll('#Painel_Esquerdo button[id], #Painel_Esquerdo input[type=checkbox]'),
        (e) => [e.id, e.type === 'checkbox' ? [e.checked, !e.disabled] : !e.disabled])));
    }

    test('antes de abrir um arquivo, só "Abrir Corrida" e "Campeonato" respondem', async () => {
      assert.deepEqual(await estadoDosControles(), {
        BT_Menu: true, BT_Abrir: true, BT_Recarregar: false, BT_Campeonato: true, BT_Baixar: false, BT_Planilha: false,
        BT_Dados: false, BT_Pilotos: false, BT_E_Se: false, BT_Tudo: false, BT_Cartoes: false, BT_Imagem: false, BT_Imprimir: false,
        BT_Telao: false,
        CK_Volta: [true, false], CK_Voltas_por_Fenda: [false, false], CK_Melhor: [true, false], CK_Media: [false, false],
        CK_Tomada: [true, false], CK_Time_Penalti: [false, false], CK_Correcao: [false, false], CK_Progressao: [true, false],
      });
      // The boxes, made from the core's table, under the window's labels and in its groups.
      assert.deepEqual(await pagina.$$eval('fieldset[id^="GB_"] label', (rotulos) => rotulos.map((r) =>
        [r.closest('fieldset').id, r.querySelector('input').id, r.textContent.trim(), r.classList.contains('italico')])), [
        ['GB_Mapa', 'CK_Volta', 'Voltas', false], ['GB_Mapa', 'CK_Voltas_por_Fenda', 'Voltas por Fenda', false],
        ['GB_Mapa', 'CK_Melhor', 'Melhores (Tempo)', false], ['GB_Mapa', 'CK_Media', 'Médias (Tempo)', true],
        ['GB_Opcoes', 'CK_Tomada', 'Tomada', false], ['GB_Opcoes', 'CK_Time_Penalti', 'Time Penalty', false],
        ['GB_Opcoes', 'CK_Correcao', 'Correção', false], ['GB_Grafico', 'CK_Progressao', 'Progressão', false],
      ]);
    });

    test('sem arquivo, a página inicial diz o que fazer e abre o exemplo', async () => {
      await pagina.waitForFunction(() => document.getElementById('Inicio_Titulo').textContent !== '');
      assert.deepEqual(await pagina.$eval('#Inicio', (e) => [e.hidden, e.getBoundingClientRect().width > 300,
        document.getElementById('Inicio_Titulo').textContent, document.getElementById('BT_Inicio_Abrir').textContent,
        document.getElementById('BT_Exemplo').textContent]), [false, true, 'Nenhuma corrida aberta', 'Abrir Corrida', 'Abrir o exemplo']);
      assert.match(await pagina.$eval('#Inicio_Texto', (e) => e.textContent), /^Clique em "Abrir Corrida"/);
      await pagina.click('#BT_Exemplo');
      await pagina.waitForFunction(() => document.getElementById('Browser').dataset.visao === '2');
      assert.deepEqual(await pagina.$$eval('#Painel_Auxiliar button', (bs) => bs.map((b) => [b.textContent, Number(b.dataset.visao)])), BOTOES);
      assert.ok(await quadroMostra(paginaExportada('Final')));
      assert.equal(await pagina.$eval('#Inicio', (e) => e.hidden), true);
    });

    test('o arquivo escolhido mostra a primeira visão e um botão por visão', async () => {
      await carregarNoSite(pagina, ETAPA);
      assert.equal(await visaoNoQuadro(), '2');
      assert.deepEqual(await pagina.$$eval('#Painel_Auxiliar button', (bs) => bs.map((b) => [b.textContent, Number(b.dataset.visao)])), BOTOES);
      assert.ok(await quadroMostra(paginaExportada('Final')));
      assert.deepEqual(await estadoDosControles(), {
        BT_Menu: true, BT_Abrir: true, BT_Recarregar: tipo === 'firefox', BT_Campeonato: true, BT_Baixar: true, BT_Planilha: false,
        BT_Dados: true, BT_Pilotos: false, BT_E_Se: false, BT_Tudo: true, BT_Cartoes: true, BT_Imagem: true, BT_Imprimir: true,
        BT_Telao: true,
        CK_Volta: [true, true], CK_Voltas_por_Fenda: [false, true], CK_Melhor: [true, true], CK_Media: [false, true],
        CK_Tomada: [true, true], CK_Time_Penalti: [false, true], CK_Correcao: [false, true], CK_Progressao: [true, true],
      });
    });

    test('cada botão mostra a página da sua visão', async () => {
      for (const [titulo, visao] of BOTOES) {
        await clicarBotaoVisao(titulo, visao);
        const palavra = { Final: 'Final', 'Geral (Semis)': 'Geral(Semis)' }[titulo] || titulo;
        assert.ok(await quadroMostra(paginaExportada(palavra)), titulo);
      }
    });

    test('uma opção muda a página mostrada', async () => {
      await clicarBotaoVisao('Semifinal A', 0);
      await pagina.click('#CK_Progressao');
      assert.ok(await quadroMostra(paginaExportada('Semifinal A', { progressao: false })));
      await pagina.click('#CK_Volta');
      assert.ok(await quadroMostra(paginaExportada('Semifinal A', { progressao: false, voltas: false })));
      // Without laps there is no laps-per-lane option.
      assert.equal(await pagina.$eval('#CK_Voltas_por_Fenda', (c) => c.disabled), true);
      await pagina.click('#CK_Volta');
      await pagina.click('#CK_Progressao');
      assert.ok(await quadroMostra(paginaExportada('Semifinal A')));
    });

    test('"Baixar Página" baixa a variante do navegador com o nome do exportador', async () => {
      await pagina.click('#CK_Correcao');
      await pagina.click('#BT_Baixar');
      const baixada = await esperarArquivo('etapa_Semifinal A.htm');
      assert.ok(baixada.equals(paginaExportada('Semifinal A', { correcao: true }, true)));
      await pagina.click('#CK_Correcao');
    });

    test('"Gravar Imagem" grava a página inteira, da largura do quadro', async () => {
      await clicarBotaoVisao('Final', 2);
      await pagina.click('#BT_Imagem');
      const png = await esperarArquivo('etapa_Final.png');
      assert.equal(png.subarray(1, 4).toString('latin1'), 'PNG');
      const largura = png.readUInt32BE(16);
      const altura = png.readUInt32BE(20);
      const [larguraQuadro, alturaConteudo] = await pagina.evaluate(() => {
        const quadro = document.getElementById('Browser');
        const faixa = quadro.contentDocument.createRange();
        faixa.selectNodeContents(quadro.contentDocument.body);
        return [quadro.clientWidth, Math.ceil(faixa.getBoundingClientRect().bottom)];
      });
      assert.equal(largura, larguraQuadro);
      assert.equal(altura, alturaConteudo + 18);
      // The red lane's header cell (#FF3030) is in the picture.
      const imagem = await contextoDaImagem(pagina, png);
      const vermelhos = await pagina.evaluate((contexto) => {
        const pontos = contexto.getImageData(0, 0, contexto.canvas.width, contexto.canvas.height).data;
        let n = 0;
        for (let i = 0; i < pontos.length; i += 4) {
          n += pontos[i] === 0xFF && pontos[i + 1] === 0x30 && pontos[i + 2] === 0x30 ? 1 : 0;
        }
        return n;
      }, imagem);
      await imagem.dispose();
      assert.ok(vermelhos > 500, `${vermelhos} pontos vermelhos`);
    });

    // Over the general standings only, the exporter's --resumo text; "Copiar" hands that text to the
    // clipboard (the page's clipboard is stood in for, to read what it was given).
    test('o resumo da noite aparece sobre a geral, com "Copiar"', async () => {
      const esperado = fs.readFileSync(exportar(ETAPA, {}, true, path.join(TEMP, 'resumo'), ['--resumo'])
        .find((gravado) => gravado.endsWith('_resumo.txt')), 'utf8').trimEnd();
      assert.ok(esperado.startsWith('3ª Etapa do Campeonato do Clube (14/12/2026): Sérgio Falcão venceu a Final'));
      const resumoVisivel = () => pagina.$eval('#Resumo', (r) => !r.hidden && r.getBoundingClientRect().height > 0);
      await clicarBotaoVisao('Final', 2);
      assert.equal(await resumoVisivel(), false);
      await clicarBotaoVisao('Geral (Semis)', -3);
      assert.equal(await resumoVisivel(), true);
      assert.equal(await pagina.$eval('#TX_Resumo', (p) => p.textContent), esperado);
      await pagina.evaluate(() => {
        Object.defineProperty(navigator.clipboard, 'writeText', {
          configurable: true,
          value: async (texto) => {
            window.__copiado = texto;
          },
        });
      });
      await pagina.click('#BT_Copiar_Resumo');
      await pagina.waitForFunction(() => document.getElementById('TX_Copiado').textContent === 'Resumo copiado.');
      assert.equal(await pagina.evaluate(() => window.__copiado), esperado);
      await clicarBotaoVisao('Tomada', -1);
      assert.equal(await resumoVisivel(), false);
    });

    // One zip named as the exporter's folder, an entry per pilot in the ranking's order, each a
    // 1080 x 1350 PNG whose strip over the best lap's box has that lap's lane colour (read off the
    // pages: Sérgio's 4,9565 on Branca, André's 5,6516 on Laranja), on the card's ground.
    test('"Baixar Cartões" baixa um zip com o cartão PNG de cada piloto', async () => {
      await pagina.click('#BT_Cartoes');
      const entradas = Object.fromEntries(lerZip(await esperarArquivo('etapa_cartoes.zip')));
      assert.deepEqual(Object.keys(entradas), ['Sérgio Falcão.png', 'Conceição Guimarães.png', 'Márcia Gonçalves.png',
        'José Simões.png', 'Fábio Conceição.png', 'João Araújo.png', 'Lúcia Brandão.png', 'Antônio Magalhães.png',
        'André Assunção.png', 'Inês Fróes.png']);
      for (const [nome, bytes] of Object.entries(entradas)) {
        const png = Buffer.from(bytes);
        assert.equal(png.subarray(1, 4).toString('latin1'), 'PNG', nome);
        assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [1080, 1350], nome);
      }
      const cores = [];
      for (const nome of ['Sérgio Falcão.png', 'André Assunção.png']) {
        const imagem = await contextoDaImagem(pagina, entradas[nome]);
        cores.push(await pagina.evaluate((contexto) => [855, 727, 855, 700].reduce((pontos, v, i, lista) => (i % 2 ? pontos
          : [...pontos, Array.from(contexto.getImageData(v, lista[i + 1], 1, 1).data.slice(0, 3))]), []), imagem));
        await imagem.dispose();
      }
      assert.deepEqual(cores, [[[0xFF, 0xFF, 0xFF], [0x10, 0x24, 0x3E]], [[0xFF, 0x99, 0x22], [0x10, 0x24, 0x3E]]]);
    });

    // The box's text, and below it why, as the exporter says it.
    const RECUSAS = [
      ['um arquivo que não é uma corrida', 'ruim.ini', Buffer.from('[config]\r\nname=x\r\n'), 'Erro', 'Arquivo Inválido!!!',
        'ruim.ini: não é um arquivo de corrida válido'],
      ['outra extensão', 'etapa.txt', fs.readFileSync(ETAPA), 'Erro', 'Arquivo Inválido!!!', 'etapa.txt: a extensão não é .ini'],
      ['uma média com ponto', 'media.ini', Buffer.from(fs.readFileSync(ETAPA).toString('latin1').replace('3=27,8', '3=25.5'), 'latin1'),
        'Gerador de Relatório para LapWarden', "'25.5' is not a valid floating point value",
        'media.ini: valor inválido na seção [race_1_result_means]; use vírgula como separador decimal (27,8)'],
    ];

    for (const [nome, arquivo, bytes, titulo, texto, motivo] of RECUSAS) {
      test(`${nome} mostra a caixa com o motivo e deixa a janela vazia`, async () => {
        const caminho = path.join(TEMP, arquivo);
        fs.writeFileSync(caminho, bytes);
        await carregarNoSite(pagina, caminho);
        assert.deepEqual(await textoDaCaixa(), [titulo, texto]);
        assert.deepEqual(await pagina.$eval('#Caixa_Motivo', (e) => [e.textContent, e.hidden]), [motivo, false]);
        // Already empty while the box is on show, and still once it is closed.
        const janelaVazia = async () => {
          assert.equal(await pagina.$$eval('#Painel_Auxiliar button', (bs) => bs.length), 0);
          assert.equal(await visaoNoQuadro(), undefined);
          assert.equal(await pagina.$eval('#BT_Baixar', (b) => b.disabled), true);
          assert.equal(await pagina.$eval('#BT_Imagem', (b) => b.disabled), true);
        };
        await janelaVazia();
        await fecharCaixa();
        await janelaVazia();
      });
    }

    // Mista mixes a first and a second race, Extra is its pilots' third: one box names both, before
    // the page (the races nobody has driven yet would say nothing); the tab then shows the event's name.
    test('as mensagens de fase vêm numa caixa só, com a corrida de cada uma, antes da página; a aba mostra o evento', async () => {
      await carregarNoSite(pagina, FASES_ERRADAS);
      assert.deepEqual(await textoDaCaixa(), ['Aviso',
        `Mista: ${AVISOS_FASES_ERRADAS[0]}\nExtra: ${AVISOS_FASES_ERRADAS[1]}`]);
      assert.equal(await pagina.$eval('#Caixa_Motivo', (e) => e.hidden), true);
      assert.equal(await visaoNoQuadro(), undefined);
      const vez = await pagina.$eval('#Caixa', (c) => c.dataset.vez);
      await fecharCaixa();
      await pagina.waitForFunction(() => document.getElementById('Browser').dataset.visao !== undefined);
      assert.equal(await pagina.$eval('#Caixa', (c) => c.open || c.dataset.vez), vez);
      assert.equal(await pagina.title(), 'Fases Erradas');
    });

    test('um arquivo solto sobre a página é aberto', async () => {
      const bytes = fs.readFileSync(path.join(EXEMPLOS, 'corrida_unica.ini')).toString('base64');
      await pagina.evaluate((base64) => {
        const arquivo = new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], 'corrida_unica.ini');
        const transferencia = new DataTransfer();
        transferencia.items.add(arquivo);
        // Over the page in the frame, which hands it to the window.
        const alvo = document.getElementById('Browser').contentDocument.body;
        for (const tipo of ['dragover', 'drop']) {
          alvo.dispatchEvent(new DragEvent(tipo, { dataTransfer: transferencia, bubbles: true, cancelable: true }));
        }
      }, bytes);
      await pagina.waitForFunction(() => Array.from(document.querySelectorAll('#Painel_Auxiliar button'), (b) => b.textContent).join() === 'Corrida,Tomada,Análise');
      assert.equal(await visaoNoQuadro(), '0');
    });

    if (tipo === 'firefox') {
      test('"Abrir Corrida" e Enter abrem o seletor de arquivos', async () => {
        const [seletor] = await Promise.all([pagina.waitForFileChooser(), pagina.click('#BT_Abrir')]);
        assert.equal(seletor.isMultiple(), false);
        await seletor.accept([ETAPA]);
        await pagina.waitForFunction((n) => document.querySelectorAll('#Painel_Auxiliar button').length === n, {}, BOTOES.length);
        await pagina.evaluate(() => document.activeElement.blur());
        const [outro] = await Promise.all([pagina.waitForFileChooser(), pagina.keyboard.press('Enter')]);
        await outro.cancel();
      });
    } else {
      // The browser's own picker keeps the file's handle; here it hands one from the page's private
      // file system.
      test('"Abrir Corrida" e Enter pedem o arquivo ao seletor que guarda o arquivo', async () => {
        await pagina.evaluate(async (texto) => {
          const arquivo = new File([Uint8Array.from(atob(texto), (c) => c.charCodeAt(0))], 'etapa.ini');
          const handle = { kind: 'file', name: 'etapa.ini', getFile: async () => arquivo };
          window.__pedidos = [];
          window.showOpenFilePicker = async (opcoes) => {
            window.__pedidos.push(opcoes.multiple);
            if (window.__pedidos.length > 1) {
              throw new DOMException('desistiu', 'AbortError');
            }
            return [handle];
          };
        }, fs.readFileSync(ETAPA).toString('base64'));
        await pagina.click('#BT_Abrir');
        await pagina.waitForFunction((n) => document.querySelectorAll('#Painel_Auxiliar button').length === n, {}, BOTOES.length);
        await pagina.evaluate(() => document.activeElement.blur());
        await pagina.keyboard.press('Enter');
        await pagina.waitForFunction(() => window.__pedidos.length === 2);
        assert.deepEqual(await pagina.evaluate(() => window.__pedidos), [false, false]);
        await pagina.evaluate(() => window.Acompanhar.pararDeSeguir());
      });
    }

    test('nenhum erro de script na página', () => {
      assert.deepEqual(pagina.erros, []);
    });

    test('nenhum pedido sai da página', () => {
      assert.ok(pagina.pedidos.length > 0);
      const externos = pagina.pedidos.filter((url) => !/^(file|data|blob|about):/.test(url));
      assert.deepEqual(externos, []);
    });
  });
}
